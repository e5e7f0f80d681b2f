/*
 * Builds the parade and the two clips that play it. "Idle" keeps it switched off, and "Show"
 * switches it on and slides it from the right to the middle of the stage. The marching itself
 * comes from sways and bobs on the parts, which run independently of the clips.
 */
#include "battle/smash/SmashManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/smash/SmashPieces.h"

namespace wk {
namespace {

// How far to the right of its final place the parade starts.
constexpr float kOffStage = 6;
constexpr float kMarchSeconds = 1.6f;
constexpr float kStepSeconds = 0.5f;

Emitter Snores() {
    return {.pictures = {"smash/prop/snore"},
            .rate = 1.6f,
            .life = {1.5f},
            .size = {44},
            .endScale = 2,
            .speed = {120},
            .direction = {100, 125}};
}

}  // namespace

/// Two little monsters march in with a toy chest, in which the loser sleeps it off.
void BuildParade(Node& arena, SmashManager& smash) {
    Node& stage = arena.AddChild("coffinAnimator");
    stage.sorting = kSmashForeground;
    // The animator sits on the stage, not on this node, so it stays active while its clips switch
    // the parade off and on.
    Node& parade = *ui::Hidden(&stage.AddChild("parade", {kOffStage, kArena.min.y - 0.2f}));
    parade.SetScale(0.76f);
    ui::Sprite(parade, "shadow", "smash/prop/shadow", {.scale = 1.6f});
    // The side also sets the sign of the sway, so the two bearers lean in opposite directions.
    for (const float side : {-1.0f, 1.0f}) {
        Node& bearer = parade.AddChild("bearer", {0.78f * side, 0.5f});
        ui::Sway(
            ui::Sprite(bearer, "picture", side < 0 ? "loading/figure/sky" : "loading/figure/honey", {.scale = 0.72f}),
            9 * side, 2 * kStepSeconds);
        ui::Bob(bearer, 0.05f, kStepSeconds);
    }
    Node& load = parade.AddChild("load", {0, 1.04f});
    ui::Sway(ui::Sprite(load, "chest", "smash/prop/chest"), 4, 2 * kStepSeconds);
    ui::Ambience(load, "snores", {Snores()}, {.at = {-0.6f, 1.3f}});
    ui::Bob(load, 0.07f, kStepSeconds);

    // The tracks point straight at the parade, so it must outlive the animator. "Show" moves x
    // from 6 to 0 in 1.6 seconds, slowing towards the end.
    smash.coffinAnimator = &stage.Add<Animator>();
    smash.coffinAnimator->clips["Idle"].tracks = {{&parade, Property::Active, {{0, 0}}}};
    smash.coffinAnimator->clips["Show"].tracks = {
        {&parade, Property::Active, {{0, 1}}},
        {&parade, Property::X, {{0, kOffStage}, {kMarchSeconds, 0, Ease::OutSine}}}};
}

}  // namespace wk
