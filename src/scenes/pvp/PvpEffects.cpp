/*
 * Describes the arena's particle effects as lists of emitters, without playing anything. Three
 * helpers supply a flash, stars and smoke whose sizes and speeds follow from one or two numbers,
 * and the public functions combine them or spell out an emitter of their own. Lists are returned
 * by value, so a caller can alter its copy freely.
 */
#include "scenes/pvp/PvpEffects.h"

#include "scenes/kit/Kit.h"

namespace wk {
namespace {

constexpr Color kSpark = Color::Hex(0x8fe6ff);

// A single picture that swells to one and a half times its size as it fades.
Emitter Flash(std::string picture, float size, float life) {
    return {
        .pictures = {std::move(picture)}, .burst = 1, .life = {life}, .size = {size}, .endScale = 1.5f, .fade = 0.5f};
}

// Farther reach also means bigger stars: 160 gives speeds of 160 to 400 and sizes of about 29 to
// 48.
Emitter Stars(int count, float reach) {
    Emitter stars = ui::StarBurst();
    stars.burst = count;
    stars.size = {24 + reach / 30, 40 + reach / 20};
    stars.speed = {reach, 2.5f * reach};
    return stars;
}

// A size of 90 gives puffs of 54 to 90 that move at 90 to 360.
Emitter Smoke(int count, float size) {
    Emitter smoke = ui::Puff();
    smoke.burst = count;
    smoke.size = {0.6f * size, size};
    smoke.speed = {size, 4 * size};
    return smoke;
}

}  // namespace

std::vector<Emitter> PvpEffects::Punch() {
    Emitter pow = Flash("pvp/effect/pow", 76, 0.22f);
    // Scatters the flash a little, so that repeated punches do not land on one spot.
    pow.area = {40, 50};
    return {pow};
}

std::vector<Emitter> PvpEffects::Slash() { return {Flash("pvp/effect/slash", 120, 0.2f), Stars(2, 160)}; }

std::vector<Emitter> PvpEffects::Shot() {
    const Emitter pellets{.pictures = {"fx/bit/dot"},
                          .colors = {ui::kPink.face, ui::kBlue.face, ui::kViolet.face},
                          .burst = 3,
                          .life = {0.25f, 0.35f},
                          .size = {20, 30},
                          .speed = {450, 750},
                          .direction = {-10, 10}};
    return {pellets, Flash("pvp/effect/pow", 40, 0.12f)};
}

std::vector<Emitter> PvpEffects::KnockOut() { return {Smoke(5, 90), Stars(4, 220)}; }

std::vector<Emitter> PvpEffects::Healing() {
    return {{.pictures = {"pvp/effect/plus"},
             .burst = 5,
             .life = {0.6f, 1},
             .size = {30, 52},
             .speed = {90, 220},
             .direction = {90},
             .area = {110, 110}}};
}

// For a size of 460 the blast starts at 322 and swells by half to 483, roughly the width asked
// for, over puffs of 110 to 184.
std::vector<Emitter> PvpEffects::Explosion(float size) {
    return {Smoke(9, size / 2.5f), Flash("pvp/effect/blast", size * 0.7f, 0.32f), Stars(14, size)};
}

// A steady stream and not a burst: 36 a second for 0.8 seconds makes about 29 sparks.
std::vector<Emitter> PvpEffects::HammerSparks() {
    return {{.pictures = {"fx/bit/sparkle"},
             .colors = {kSpark, ui::kGold.face, kWhite},
             .rate = 36,
             .duration = 0.8f,
             .life = {0.2f, 0.4f},
             .size = {36, 70},
             .endScale = 0.3f,
             .speed = {150, 380}}};
}

std::vector<Emitter> PvpEffects::Lightning(Vec2 area) {
    const Emitter bolts{.pictures = {"pvp/effect/bolt"},
                        .burst = 2,
                        .rate = 11,
                        .duration = 0.9f,
                        .life = {0.16f, 0.26f},
                        .size = {640, 800},
                        .area = area};
    // This has to be a copy, since the vector it comes from is gone at the end of the line and a
    // reference would dangle.
    Emitter sparks = HammerSparks().front();
    sparks.area = area;
    return {bolts, sparks};
}

}  // namespace wk
