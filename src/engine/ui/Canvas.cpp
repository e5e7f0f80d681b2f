/*
 * Sizes and scales canvas nodes so that they cover the camera's view while measuring in reference
 * pixels. `Make` picks the matching side once, and `Fit` then follows the current view.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace wk {

Canvas& Canvas::Make(Node& parent, std::string name, Sorting sorting) {
    Node& node = parent.AddChild(std::move(name));
    node.sorting = sorting;
    Canvas& canvas = node.Add<Canvas>();
    canvas.matchesHeight = Camera::Main().Aspect() > kReferenceSize.x / kReferenceSize.y;
    canvas.Fit();
    return canvas;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Scenes::Root().GetAllInChildren<Canvas>()) canvas->Fit();
}

void Canvas::Fit() {
    const Vec2 view = Camera::Main().View().Size();
    // Matching the height, a view of 12 by 10 units gives 10 / 1920 units a pixel and a node of
    // 2304 by 1920.
    const float unitsPerPixel = matchesHeight ? view.y / kReferenceSize.y : view.x / kReferenceSize.x;
    node().size = view / unitsPerPixel;
    node().SetScale(unitsPerPixel);
}

// The world is the default.
float PixelSizeAt(const Node& node) {
    // The node's own marker counts first, then the nearest one above.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const UnitsMarker* units = at->Units()) return units->PixelSize();
    }
    return 1 / kPixelsPerUnit;
}

}  // namespace wk
