/*
 * Makes the six stages as prefabs. Each prefab remembers a name, a picture and a function. When
 * called with a parent, it covers that parent, lays down the picture and lets the function add
 * whatever moves. The functions touch only the stage they are given and share no state, so a
 * prefab can be built more than once.
 */
#include "scenes/dressup/DressUp.h"
#include "scenes/foundation/Drifters.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

/// Things that float up from the bottom of the screen, or down from its top.
void Float(Node& stage, std::vector<std::string> pictures, std::vector<Color> colors, Spread size, bool rises) {
    // With 1.2 a second living 9 seconds each, about 11 are in the air at once. The slowest
    // travels 170 * 9 = 1530, from -1100 up to 430 when rising. Only falling things spin.
    const Emitter emitter{.pictures = std::move(pictures),
                          .colors = std::move(colors),
                          .rate = 1.2f,
                          .life = {9},
                          .size = size,
                          .speed = {170, 280},
                          .direction = rises ? Spread{84, 96} : Spread{260, 280},
                          .spin = rises ? Spread{} : Spread{-90, 90},
                          .area = {1200, 0}};
    ui::Ambience(stage, "floaters", {emitter}, {.at = {0, rises ? -1100 : 1100}});
}

void Disco(Node& stage) {
    // The beam hangs from the lamp, its centre 840 below and its length 1700, so turning the lamp
    // swings the beam about its top end. The tilt mirrors itself: -520 gives 13 and 520 gives -13.
    // Unequal periods keep the two beams from moving in step.
    const auto beam = [&stage](float x, Color color, float period) {
        Node* lamp = ui::Group(stage, "lamp", {.at = {x, 1220}});
        lamp->rotation = -x / 40;
        ui::Image(lamp, "beam", "stage/beam", {.at = {0, -840}, .size = {420, 1700}, .color = color});
        ui::Sway(lamp, 11, period);
    };
    beam(-520, ui::kBlue.face, 3.1f);
    beam(520, ui::kPink.face, 2.6f);
    // The ball hangs 370 below the node that sways, and so swings like a pendulum.
    Node* hook = ui::Group(stage, "hook", {.at = {-370, 1200}});
    ui::Image(hook, "ball", "stage/mirror_ball", {.at = {0, -370}});
    ui::Sway(hook, 2, 3);
    ui::Ambience(stage, "confetti", {ui::ConfettiRain()}, {.at = {0, 1100}});
}

void Moon(Node& stage) {
    ui::Ambience(stage, "stars", {ui::Sparkles({1300, 1100})}, {.at = {0, 500}});
    constexpr LayerMask kSpaceLayer = 1 << 14;
    constexpr std::array<Vec2, 6> kStarts{{{-380, 480}, {380, 460}, {-150, 800}, {280, 780}, {-290, 120}, {330, 20}}};
    // There are more starts than figures, so the figures repeat: index 4 is the star again and
    // index 5 the jelly.
    const auto dress = [](Node& look, std::size_t index) {
        constexpr std::array kFigures{"stage/drifter_star", "stage/drifter_jelly", "stage/drifter_puff",
                                      "stage/drifter_cube"};
        ui::Image(look, "figure", kFigures[index % kFigures.size()]);
    };
    BuildDrifters(*ui::Group(stage, "sky"), {{{-2.8f, -0.8f}, {2.8f, 5}}, kStarts, kSpaceLayer, dress});
}

void Beach(Node& stage) {
    // Height sets the pace: the gull at 830 takes 20.75 to drift and the one at 450 takes 11.25. A
    // height must stay above zero, or the periods would not.
    for (const Vec2 at : {Vec2{-250, 480}, Vec2{-120, 830}, Vec2{300, 450}}) {
        Image* gull = ui::Image(stage, "gull", "stage/gull", {.at = at});
        ui::Drift(gull, 160, at.y / 40);
        ui::Bob(gull, 16, at.y / 400);
    }
    ui::Ambience(stage, "glints", {ui::Sparkles({1200, 160})}, {.at = {0, -70}});
}

void Candy(Node& stage) { Float(stage, {"stage/sweet"}, {kWhite}, {70, 130}, false); }

void Reef(Node& stage) {
    for (const Vec2 at : {Vec2{-260, 440}, Vec2{300, -20}, Vec2{180, 850}}) {
        Image* fish = ui::Image(stage, "fish", "stage/fish", {.at = at});
        // Fish on the right half are mirrored. The position also varies the periods, so the drift
        // takes about 5.3 at -260 and 9 at 300.
        fish->node().scale.x = at.x < 0 ? 1 : -1;
        ui::Drift(fish, 70, 7 + at.x / 150);
        ui::Bob(fish, 20, 2.6f + at.x / 600);
        ui::Sway(fish, 6, 0.9f);
    }
    Float(stage, {"stage/bubble"}, {kWhite}, {30, 80}, true);
}

void Circus(Node& stage) {
    Float(stage, {"stage/balloon"}, {ui::kRed.face, ui::kBlue.face, ui::kGold.face, ui::kGreen.face}, {200, 290}, true);
}

/// Its node bears the name by which the wallpaper event knows it.
Prefab<Node> Background(const char* name, const char* picture, void (*enliven)(Node&)) {
    // The capture copies the pointers, not the text, so the names and pictures must outlive the
    // prefab, as string literals do.
    return [=](Node& parent) -> Node& {
        Node& stage = *ui::Cover(parent, name);
        ui::Backdrop(stage, picture, std::nullopt);
        enliven(stage);
        return stage;
    };
}

}  // namespace

std::vector<Prefab<Node>> CompletionBackgrounds() {
    return {Background("Disco", "stage/disco", Disco), Background("Moon", "stage/moon", Moon),
            Background("Beach", "stage/beach", Beach), Background("Candy", "stage/candy", Candy),
            Background("Reef", "stage/reef", Reef),    Background("Circus", "stage/circus", Circus)};
}

}  // namespace wk
