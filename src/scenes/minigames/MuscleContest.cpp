/*
 * Builds the view of the muscle contest: a monster under a beam of light, three judges behind a
 * desk, a title banner and the closing buttons. GymStageTalkingUI gets the parts and runs the show
 * with them. Signs and title share one pattern: an animator with a resting clip, in which they are
 * scaled to nothing, and a "Show" clip that brings them in.
 */
#include "scenes/minigames/MuscleContest.h"

#include "engine/input/EventTrigger.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "talking/gym/GymStageTalkingUI.h"

namespace wk {

namespace {

constexpr std::array kJudges{"gym/contest/judge1", "gym/contest/judge2", "gym/contest/judge3"};
constexpr float kJudgeSpacing = 320;
constexpr float kDeskY = -560;
constexpr float kTitleY = 690;
constexpr Vec2 kButtonAt{0, -715};

/// Away in the state `restState`, and bouncing in with "Show".
Animator* Appear(Node& node, const char* restState, float seconds) {
    // The resting clip has a single key at scale 0, and being the default state it keeps the node
    // out of sight until "Show" is played. OutBack overshoots full size slightly before it settles
    // at 1.
    auto& animator = node.Add<Animator>();
    animator.clips[restState].tracks = {{&node, Property::Scale, {{0, 0}}}};
    animator.clips["Show"].tracks = {{&node, Property::Scale, {{0, 0}, {seconds, 1, Ease::OutBack}}}};
    animator.defaultState = restState;
    return &animator;
}

GymStageTalkingUI::ScoreSign BuildJudge(Node& view, std::size_t index) {
    // Turns the index 0, 1, 2 into -1, 0, 1, which centres the row for exactly three judges. It
    // also varies the bobbing, with periods of 1.3, 1.6 and 1.9, so that they do not move in step.
    const float place = static_cast<float>(index) - 1;
    Node* seat = ui::Group(view, "judge", {.at = {place * kJudgeSpacing - 50, kDeskY + 90}});
    ui::Bob(ui::Image(seat, "figure", kJudges.at(index)), 5, 1.6f + place * 0.3f);

    // The group's origin is at the judge's hand and the sign sits 130 above it, so the sign grows
    // out of the hand when the scale is animated.
    Node* hand = ui::Group(seat, "handPointAC", {.at = {115, -85}});
    hand->rotation = -5;
    ui::Image(hand, "sign", "gym/contest/sign", {.at = {0, 130}});
    Text* points = ui::Label(hand, "pointText", {.at = {0, 182}, .size = {124, 120}, .fontSize = 96});
    return {Appear(*hand, "Hide", 0.35f), points};
}

Animator* BuildTitle(Node& view) {
    Node& banner = ui::Image(view, "nameStageAC", "gym/contest/banner", {.at = {0, kTitleY}})->node();
    ui::Label(
        banner, "title",
        {.at = {0, 18}, .size = {720, 110}, .term = "ContestTitle", .fontSize = 80, .style = ui::TextStyle::Outlined});
    Animator* animator = Appear(banner, "Idle", 0.3f);

    Node& confetti = ui::Ambience(view, "confetti", {ui::ConfettiRain()}, {.anchor = ui::kTop})->node();
    // The confetti is not a child of the banner, so scaling the banner would not affect it. These
    // extra tracks let the same two clips switch it off and on.
    animator->clips["Idle"].tracks.push_back({&confetti, Property::Active, {{0, 0}}});
    animator->clips["Show"].tracks.push_back({&confetti, Property::Active, {{0, 1}}});
    return animator;
}

}  // namespace

Node* BuildMuscleContest(Node& screen) {
    auto& contest = ui::Holder<GymStageTalkingUI>(screen, {.anchor = ui::kStretch});
    Node& view = contest.node();
    contest.eventTrigger = &ui::Blocker(view, "eventTrigger")->Add<EventTrigger>();
    contest.lightObject = &ui::Image(view, "lightObject", "gym/contest/beam", {.at = {0, 440}})->node();
    ui::Ambience(contest.lightObject, "flashes", {ui::Sparkles({900, 900})}, {.at = {0, -300}});
    contest.skeletonAnimation = ui::MainMonster(view, "monster", {0, -235}, 0.76f);
    contest.unlitColor = {0.15f, 0.15f, 0.15f};

    // The index ties a sign to its judge, from left to right. `signs` needs room for as many
    // entries as there are judges.
    for (std::size_t index = 0; index < kJudges.size(); ++index) contest.signs.at(index) = BuildJudge(view, index);
    // Added after the judges so that it is drawn in front of them and they appear to sit behind
    // it.
    ui::Image(view, "desk", "gym/contest/desk", {.at = {0, kDeskY - 40}});
    contest.nameStageAC = BuildTitle(view);
    contest.handTouchObject = ui::HandHint(view, "ContestTap", {.at = {0, kTitleY}});
    // Both buttons take the same place and neither is hidden here, so the contest has to show one
    // at a time.
    contest.doneButton =
        ui::Button(view, "doneButton", {.at = kButtonAt, .icon = "ui/icon/tick", .term = "ContestDone"});
    contest.completeButton =
        ui::Button(view, "completeButton",
                   {.at = kButtonAt, .paint = ui::kGold, .icon = "ui/icon/trophy", .term = "ContestPrize"});
    ui::PopIn(contest.doneButton);
    ui::PopIn(contest.completeButton);
    return &view;
}

}  // namespace wk
