#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// A circle in world space, in which a strike finds things.
struct StrikeArea {
    static constexpr float kRadius = 0.5f;

    Vec2 centre;
    float radius = kRadius;

    /// A collider is a node's rectangle, and counts while that node is shown.
    bool Finds(const Node& collider) const {
        return collider.IsShown() && Distance(collider.WorldRect().Clamp(centre), centre) <= radius;
    }
};

}  // namespace wk
