#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace wk {

class ParticleSystem;

/// What the main monster does alike in battle and in the lobby's showcase.
namespace MainMonsterMoves {

inline constexpr const char* kIdles[] = {"Idle", "Idle2", "Idle3"};
inline constexpr char kCheer[] = "Co_Vu";
inline constexpr char kThrowBomb[] = "Nem_Bom";
inline constexpr char kFireRocket[] = "Ban";
inline constexpr char kRaiseHammer[] = "Gio_Bua_Loop";
/// From a rocket's explosion to its effect, on real time.
inline constexpr float kRocketBlastSeconds = 0.2f;

/// The hammer sparks, the lightning falls and `struck` runs, and the thunder rolls.
Routine CallLightning(ParticleSystem* onHand, ParticleSystem* lightning, Callback struck = {});
/// Sends `missile` from `start` through `waypoints`, at `speed` world units a second.
Tween Fly(Node& missile, const Node& start, const std::vector<Node*>& waypoints, float speed, bool turnsAlong);

}  // namespace MainMonsterMoves

}  // namespace wk
