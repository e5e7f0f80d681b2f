#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"

namespace wk {

/// The particles of the arena and the lobby's showcase. Those with a direction go to the right.
namespace PvpEffects {

std::vector<Emitter> Punch();
std::vector<Emitter> Slash();
std::vector<Emitter> Shot();
std::vector<Emitter> KnockOut();
std::vector<Emitter> Healing();
/// `size` is the width of the blast in pixels.
std::vector<Emitter> Explosion(float size);
std::vector<Emitter> HammerSparks();
/// Bolts that come down all over `area`.
std::vector<Emitter> Lightning(Vec2 area);

}  // namespace PvpEffects

}  // namespace wk
