/*
 * Places active children by a running index, so that hidden ones leave no gap, after sizing the
 * node for their number.
 */
#include "engine/ui/GridLayout.h"

namespace wk {

void GridLayout::Arrange() {
    const int count = static_cast<int>(std::ranges::count_if(node().Children(), &Node::IsActive));
    const int across = columns > 0 ? columns : std::max(count, 1);
    const Vec2 step = cellSize + spacing;
    // Rounds the rows up: 5 children in 2 columns take (5 + 2 - 1) / 2 = 3.
    node().size = step * Vec2{across, (count + across - 1) / across} - spacing + 2 * padding;

    int index = 0;
    for (const auto& child : node().Children()) {
        if (!child->IsActive()) continue;
        child->anchors = {{0, 1}};
        child->position = (padding + cellSize / 2 + step * Vec2{index % across, index / across}) * Vec2{1, -1};
        ++index;
    }
}

}  // namespace wk
