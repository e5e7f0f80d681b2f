#pragma once

#include "engine/anim/ParticleSystem.h"
#include "scenes/kit/Basics.h"

namespace wk::ui {

/// Particles in the interface or in the world; the rules call `Play`.
ParticleSystem* Effect(Of parent, std::string name, std::vector<Emitter> emitters, const Place& place = {});
/// Particles that play whenever they are shown, on real time.
ParticleSystem* Ambience(Of parent, std::string name, std::vector<Emitter> emitters, const Place& place = {});
/// Slowly turning light behind a reward.
wk::Image* Rays(Of parent, Vec2 at, float side, Color color = kGold.face);

// Emitters to use as they are or to adjust.
Emitter ConfettiBurst();
/// Place it on the top edge.
Emitter ConfettiRain();
Emitter StarBurst();
Emitter CoinBurst();
Emitter Puff();
/// Endless glints over an area.
Emitter Sparkles(Vec2 area);

}  // namespace wk::ui
