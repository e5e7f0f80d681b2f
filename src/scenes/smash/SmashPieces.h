#pragma once

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace wk {

class EffectPooling;
class HealthProcesing;
class SmashManager;
struct GameScene;

/// The inside of the bouncy castle, in world units.
inline constexpr Rect kArena{{-2.56f, -2.72f}, {2.56f, 3.8f}};

namespace SmashLayer {
inline constexpr LayerMask kGround = 1 << 1;
inline constexpr LayerMask kWall = 1 << 2;
inline constexpr LayerMask kRagdoll = 1 << 3;
inline constexpr LayerMask kTrap = 1 << 4;
inline constexpr LayerMask kCoin = 1 << 5;
inline constexpr LayerMask kArenaSides = kGround | kWall;
}  // namespace SmashLayer

/// Above every coin on the floor.
inline constexpr Sorting kSmashForeground{SortingLayer::Foreground};

// Each builds its piece and hands it to the manager.
void BuildRagdoll(Node& arena, SmashManager& smash, EffectPooling& impacts, HealthProcesing& health);
void BuildTraps(Node& arena, SmashManager& smash, EffectPooling& impacts);
void BuildParade(Node& arena, SmashManager& smash);
HealthProcesing& BuildSmashHud(const GameScene& scene, SmashManager& smash);
void BuildSmashPopups(const GameScene& scene, SmashManager& smash);

}  // namespace wk
