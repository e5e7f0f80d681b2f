/*
 * Puts particle systems and turning rays on nodes, and supplies ready emitter settings for them.
 * Effect makes a system that waits for Play, while Ambience builds on it and starts by itself when
 * shown. The emitter functions return a fresh value on each call, so a caller can change its copy
 * before passing it on. Those with a burst throw their pieces at once; those with a rate keep
 * adding them.
 */
#include "scenes/kit/Effects.h"

#include "scenes/kit/Motion.h"

namespace wk::ui {
namespace {

std::vector<Color> PartyColors() { return {kGold.face, kPink.face, kBlue.face, kGreen.face, kViolet.face, kWhite}; }

}  // namespace

ParticleSystem* Effect(Of parent, std::string name, std::vector<Emitter> emitters, const Place& place) {
    auto& effect = Group(parent, std::move(name), place)->Add<ParticleSystem>();
    effect.emitters = std::move(emitters);
    return &effect;
}

ParticleSystem* Ambience(Of parent, std::string name, std::vector<Emitter> emitters, const Place& place) {
    ParticleSystem* effect = Effect(parent, std::move(name), std::move(emitters), place);
    effect->playsOnEnable = true;
    // Real time keeps the particles moving while game time is stopped, as it may be behind a
    // popup.
    effect->timeBase = TimeBase::Real;
    return effect;
}

wk::Image* Rays(Of parent, Vec2 at, float side, Color color) {
    wk::Image* rays = Image(parent, "rays", "fx/rays", {.at = at, .size = {side, side}, .color = color});
    Spin(rays);
    return rays;
}

Emitter ConfettiBurst() {
    return {.pictures = {"fx/bit/confetti"},
            .colors = PartyColors(),
            .burst = 50,
            .life = {1.2f, 2},
            .size = {26, 46},
            .speed = {500, 1700},
            .direction = {20, 160},
            .spin = {-500, 500},
            .gravity = 1300,
            .drag = 1.8f};
}

Emitter ConfettiRain() {
    return {.pictures = {"fx/bit/confetti"},
            .colors = PartyColors(),
            .rate = 12,
            .life = {3.5f, 5},
            .size = {24, 42},
            .speed = {240, 420},
            .direction = {255, 285},
            .spin = {-300, 300},
            .area = {1440, 0}};
}

Emitter StarBurst() {
    return {.pictures = {"fx/bit/star", "fx/bit/sparkle"},
            .colors = {kGold.face, kWhite},
            .burst = 14,
            .life = {0.4f, 0.7f},
            .size = {40, 76},
            .endScale = 0.3f,
            .speed = {400, 900},
            .spin = {-300, 300},
            .drag = 4};
}

// Life is long enough for a rise and a fall. A coin sent straight up at 1300 against a gravity of
// 2600 turns after 0.5 s, 325 units up, and is back at its start after 1 s.
Emitter CoinBurst() {
    return {.pictures = {"ui/icon/coin"},
            .burst = 14,
            .life = {0.8f, 1.2f},
            .size = {54, 84},
            .speed = {700, 1300},
            .direction = {50, 130},
            .spin = {-240, 240},
            .gravity = 2600};
}

Emitter Puff() {
    return {.pictures = {"fx/bit/puff"},
            .burst = 9,
            .life = {0.4f, 0.7f},
            .size = {80, 140},
            .endScale = 1.5f,
            .speed = {150, 480},
            .spin = {-90, 90},
            .drag = 4,
            .fade = 0.7f};
}

Emitter Sparkles(Vec2 area) {
    return {.pictures = {"fx/bit/sparkle"},
            .rate = 5,
            .life = {0.8f, 1.4f},
            .size = {30, 64},
            .endScale = 0.1f,
            .speed = {10, 40},
            .area = area,
            .fade = 0.5f};
}

}  // namespace wk::ui
