#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace wk {

class Collider2D;

/// Physics layers are bits, so that several make a mask. What each bit means is the scene's business.
using LayerMask = std::uint16_t;
inline constexpr LayerMask kAllLayers = 0xffff;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
};

namespace Physics2D {

/// The first solid collider on one of `layers` that the line enters.
std::optional<RaycastHit2D> Linecast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);

}  // namespace Physics2D
}  // namespace wk
