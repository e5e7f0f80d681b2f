#pragma once

#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace wk {

/// Round figures, 190 pixels across, that drift and bounce about in a box.
struct DriftOptions {
    /// In world units.
    Rect box;
    /// One figure starts at each, in canvas pixels.
    std::span<const Vec2> starts;
    /// They meet only what is on this layer.
    LayerMask layer = 0;
    /// Draws the figure of that index on its node.
    std::function<void(Node&, std::size_t)> dress;
};

void BuildDrifters(Node& sky, const DriftOptions& options);

}  // namespace wk
