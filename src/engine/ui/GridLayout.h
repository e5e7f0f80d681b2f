#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// Sets its active children out in rows from the top left, and sizes its node around them.
class GridLayout : public Component {
public:
    Vec2 cellSize{200, 200};
    Vec2 spacing;
    Vec2 padding;
    /// 0 puts all in one row.
    int columns = 1;

    /// Runs by itself once a frame.
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace wk
