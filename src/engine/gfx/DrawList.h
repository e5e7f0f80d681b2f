#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Graphic.h"

namespace wk {

/// One graphic as the frame shows it.
struct DrawItem {
    Graphic* graphic;
    Affine toWorld;
    float alpha;
    Sorting sorting;
    std::optional<Rect> clip;
};

/// Every graphic that is shown, from back to front.
std::vector<DrawItem> CollectDrawList();
void DrawScene(Painter& painter);
/// The node of the front graphic that catches a tap at this point, if any does.
Node* HitTest(Vec2 world);

}  // namespace wk
