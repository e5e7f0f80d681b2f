/*
 * Builds a full-screen transition overlay with two animated clips, one of figures leaping into a
 * pot and one of figures turning in a ring. Each clip starts as a cover with a backdrop, gathers
 * key-framed tracks while its pictures are added, and hands them all to one animator at the end.
 * The tracks point straight at the nodes they move, so those nodes must stay for as long as the
 * animator does. One hidden cover holds both clips.
 */
#include "scenes/foundation/Transition.h"

#include "foundation/screen/TransitionUI.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

// The time the party's ring takes to turn. The kitchen keeps its own times: its last leap ends at
// 0.1 + 4 x 0.16 + 0.6 = 1.34 seconds, inside this span.
constexpr float kClipSeconds = 1.6f;

Node* StartClip(Node& parent, std::string name, std::string_view backdrop) {
    Node* clip = ui::Cover(parent, std::move(name));
    ui::Backdrop(clip, backdrop, std::nullopt);
    return clip;
}

// Takes the finished tracks, so a builder calls it last; a track gathered afterwards would not
// reach the animator.
void Animate(Node& clip, std::vector<AnimationTrack> tracks) {
    auto& animator = clip.Add<Animator>();
    animator.clips["Play"].tracks = std::move(tracks);
    animator.defaultState = "Play";
}

void AddCaption(ui::Of parent, std::string term, Vec2 at, float width) {
    ui::Pulse(
        ui::Label(
            parent, "caption",
            {.at = at, .size = {width, 260}, .term = std::move(term), .fontSize = 110, .style = ui::TextStyle::Title}),
        0.06f, 0.5f);
}

/// The little figures leap into a bubbling pot, one after another.
Node* BuildKitchen(Node& parent) {
    constexpr float kLeapSeconds = 0.6f;
    Node* clip = StartClip(parent, "kitchen", "transition/kitchen");
    std::vector<AnimationTrack> tracks;
    float start = 0.1f;
    float side = 1;
    for (const char* picture : kLittleFigures) {
        Node* figure = &ui::Image(clip, "figure", picture)->node();
        const float top = start + kLeapSeconds / 2;
        const float end = start + kLeapSeconds;
        // `side` flips between 1 and -1, so one figure comes in from x 900 and the next from -900.
        // Each passes the middle by 30 before it lands.
        tracks.push_back({figure, Property::X, {{start, 900 * side}, {end, -30 * side, Ease::OutSine}}});
        tracks.push_back({figure, Property::Y, {{start, -200}, {top, 300, Ease::OutQuad}, {end, -470, Ease::InQuad}}});
        tracks.push_back({figure, Property::Rotation, {{start, -40 * side}, {end, 100 * side, Ease::Linear}}});
        start += 0.16f;
        side = -side;
    }
    const Emitter bubbles{.pictures = {"transition/prop/bubble"},
                          .burst = 5,
                          .rate = 14,
                          .life = {0.8f, 1.3f},
                          .size = {40, 130},
                          .speed = {300, 700},
                          .direction = {65, 115},
                          .area = {440, 0}};
    ui::Ambience(clip, "bubbles", {bubbles}, {.at = {0, -200}});
    // Added after the figures, so that the pot covers them as they drop to -470, below its own
    // middle at -400.
    ui::Sway(ui::Image(clip, "pot", "transition/prop/pot", {.at = {0, -400}}), 3, 0.4f);
    AddCaption(clip, "TransitionKitchen", {0, 540}, 900);
    Animate(*clip, std::move(tracks));
    return clip;
}

/// The little figures whirl out around a star.
Node* BuildParty(Node& parent) {
    constexpr float kRingRadius = 450;
    Node* clip = StartClip(parent, "party", "transition/party");
    Node* ring = ui::Group(clip, "ring");
    std::vector<AnimationTrack> tracks{{ring, Property::Rotation, {{0, 0}, {kClipSeconds, -200, Ease::Linear}}},
                                       {ring, Property::Scale, {{0, 0.2f}, {0.6f, 1, Ease::OutBack}}}};
    float degrees = 0;
    for (const char* picture : kLittleFigures) {
        Node* figure = &ui::Image(ring, "figure", picture, {.at = DirectionOf(degrees) * kRingRadius})->node();
        // The ring turns by -200 degrees while a figure turns by 230 inside it, both steadily.
        // Their sum only tips the figure from -15 to 15, which keeps it upright as it circles.
        tracks.push_back({figure, Property::Rotation, {{0, -15}, {kClipSeconds, 215, Ease::Linear}}});
        degrees += 360.0f / kLittleFigures.size();
    }
    Node* star = ui::Group(clip, "star");
    ui::Spin(ui::Image(star, "burst", "transition/prop/burst"), -6);
    // The caption hangs from the star's group rather than the clip, so that it grows together with
    // the burst behind it.
    AddCaption(star, "TransitionParty", {}, 420);
    tracks.push_back({star, Property::Scale, {{0, 0.3f}, {0.5f, 1, Ease::OutBack}}});
    ui::Ambience(clip, "confetti", {ui::ConfettiBurst()});
    Animate(*clip, std::move(tracks));
    return clip;
}

}  // namespace

TransitionUI* BuildTransition(Node& canvas) {
    auto& transition = ui::Holder<TransitionUI>(canvas, {.anchor = ui::kStretch});
    transition.transitionRI = ui::Hidden(ui::Cover(transition, "transitionRI"));
    // Both clips are parented to transitionRI, which must therefore be set first. The kitchen is
    // at index 0 and the party at 1.
    transition.videoClipsTransition = {BuildKitchen(*transition.transitionRI), BuildParty(*transition.transitionRI)};
    return &transition;
}

}  // namespace wk
