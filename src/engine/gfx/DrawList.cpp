/*
 * Flattens the node tree into a list that drawing walks forwards and hit testing backwards, so a
 * tap meets the front graphic first. Transform, opacity, input, sorting and clip pass down by
 * value, so siblings do not affect each other. Both uses rebuild the list, so a hit test also runs
 * PrepareToDraw and MarkOutOfView.
 */
#include "engine/gfx/DrawList.h"

#include "engine/core/RunState.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace wk {
namespace {

/// `item` carries what the node inherits.
void Collect(const Node& node, DrawItem item, bool takesInput, const Rect& view, std::vector<DrawItem>& list) {
    item.toWorld = item.toWorld * node.ToParent();
    if (node.drawBounds) {
        const bool isOut = !item.toWorld.Bounds(*node.drawBounds).Overlaps(view);
        MarkOutOfView(node, isOut);
        // Leaves out the children too, even those that reach into view.
        if (isOut) return;
    }
    item.alpha *= node.alpha;
    takesInput = takesInput && node.takesInput;
    if (node.sorting) {
        item.sorting = *node.sorting;
        // A node with its own sorting escapes the clips of its ancestors.
        item.clip.reset();
    }
    item.sorting.takesInput = item.sorting.takesInput && takesInput;
    for (Graphic* graphic : node.Graphics()) {
        if (!graphic->IsEnabled()) continue;
        graphic->PrepareToDraw();
        item.graphic = graphic;
        list.push_back(item);
    }
    // Set after the node's own graphics are listed, so only its children are cut.
    if (node.clipsChildren) {
        const Rect bounds = item.toWorld.Bounds(node.LocalRect());
        item.clip = item.clip ? item.clip->Intersection(bounds) : bounds;
    }
    for (const auto& child : node.Children()) {
        if (child->IsShown()) Collect(*child, item, takesInput, view, list);
    }
}

bool Catches(const DrawItem& item, Vec2 world) {
    // A collapsed transform is ruled out because its inverse sends every point to the origin,
    // which could count as a hit. Opacity is not asked, so an invisible graphic can still catch
    // taps.
    return item.graphic->raycastTarget && item.sorting.takesInput && item.toWorld.Determinant() != 0 &&
           (!item.clip || item.clip->Contains(world)) && item.graphic->Contains(item.toWorld.Inverse().Point(world));
}

}  // namespace

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> list;
    Collect(Scenes::Root(), {.alpha = 1}, true, Camera::Main().View(), list);
    // Stability keeps tree order among equal layers and orders, so later siblings land in front.
    std::ranges::stable_sort(list, {},
                             [](const DrawItem& item) { return std::pair(item.sorting.layer, item.sorting.order); });
    return list;
}

void DrawScene(Painter& painter) {
    painter.BeginFrame(Camera::Main().View());
    std::optional<Rect> clip;
    for (const DrawItem& item : CollectDrawList()) {
        const Color tint = item.graphic->color.WithAlpha(item.graphic->color.a * item.alpha);
        if (tint.a <= 0 || (item.clip && item.clip->IsEmpty())) continue;
        if (item.clip != clip) painter.SetClip(clip = item.clip);
        item.graphic->Draw(painter, item.toWorld, tint);
    }
    if (clip) painter.SetClip(std::nullopt);
    painter.EndFrame();
}

Node* HitTest(Vec2 world) {
    const std::vector<DrawItem> list = CollectDrawList();
    const auto front =
        std::find_if(list.rbegin(), list.rend(), [world](const DrawItem& item) { return Catches(item, world); });
    return front == list.rend() ? nullptr : &front->graphic->node();
}

Bitmap CaptureScreen() {
    auto* painter = FindService<Painter>();
    if (!painter) return {};
    DrawScene(*painter);
    return painter->Capture();
}

}  // namespace wk
