#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace wk {

class SmashManager;

inline constexpr char kRagdollTag[] = "Player";
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kBoxTag[] = "Box";

SmashManager& Smash();

/// What a blow costs: `dameage` for each `powerDameage` of speed along its faster axis, and never more than 20.
/// Nothing when it is slower than `powerDameage` on both axes.
std::optional<int> ImpactDameage(Vec2 relativeVelocity, int powerDameage, int dameage);

/// The flight on from a bounce of the ultimate: `direction` mirrored at the wall, whose normal runs from the `contact`
/// to the monster's `centre`. It is mirrored even when it already leads away, which sends it back at the wall.
Vec2 UltimateBounce(Vec2 direction, Vec2 centre, Vec2 contact);

/// A unit vector at a random angle of up to `angle + angleMin` radians.
Vec2 RandomVector2(float angle = 360, float angleMin = 0);

/// One of the monster's yelps.
void PlayTouchSound();
/// A yelp and a thud.
void PlayImpactSounds();

}  // namespace wk
