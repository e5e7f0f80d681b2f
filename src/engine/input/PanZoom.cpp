/*
 * Moves and scales a node as a map. One finger pans it, while a second finger or the wheel zooms
 * about a fixed point; LateUpdate then pulls scale and position back within the limits.
 */
#include "engine/input/PanZoom.h"

#include "engine/scene/Camera.h"

namespace wk {
namespace {

/// How far a span has to move to cover another, or to be centred on it when it is too short.
float ShiftToCover(float low, float high, float viewLow, float viewHigh) {
    // The shift must lie between these two. A span of 3 to 10 over a view of 2 to 5 allows -5 to
    // -1, so it moves by -1. A span of 0 to 2 in a view of 0 to 10 gives 8 and 0, and moves by 4
    // to the middle.
    const float least = viewHigh - high;
    const float most = viewLow - low;
    return least > most ? (least + most) / 2 : std::clamp(0.0f, least, most);
}

}  // namespace

void PanZoom::OnDrag(const Touch& touch) {
    const Vec2 before = touch.position - touch.delta;
    fingers_[touch.id] = touch.position;
    if (fingers_.size() == 1) {
        if (canPan) node().SetWorldPosition(node().WorldPosition() + touch.delta);
        return;
    }
    const Vec2 other = (fingers_.begin()->first == touch.id ? std::next(fingers_.begin()) : fingers_.begin())->second;
    // Fingers going from 2 to 3 units apart scale by 1.5. The check avoids dividing by zero.
    if (before != other) Zoom(other, Distance(touch.position, other) / Distance(before, other));
}

bool PanZoom::OnWheel(Vec2 world, float notches) {
    Zoom(world, std::pow(Input::kZoomPerNotch, notches));
    return true;
}

void PanZoom::Zoom(Vec2 about, float factor) {
    if (!canZoom) return;
    const Vec2 held = node().WorldToLocal(about);
    node().SetScale(std::clamp(node().scale.x * factor, minScale, maxScale));
    // Moves the node so that the point held before scaling lies under `about` again.
    node().SetWorldPosition(node().WorldPosition() + about - node().ToWorld().Point(held));
}

void PanZoom::LateUpdate() {
    if (!isLimited) return;
    // The scale comes first, as the map's bounds depend on it.
    node().SetScale(std::clamp(node().scale.x, minScale, maxScale));
    const Rect map = node().ToWorld().Bounds(extent);
    const Rect view = Camera::Main().View();
    const Vec2 shift{ShiftToCover(map.min.x, map.max.x, view.min.x, view.max.x),
                     ShiftToCover(map.min.y, map.max.y, view.min.y, view.max.y)};
    if (shift != Vec2{}) node().SetWorldPosition(node().WorldPosition() + shift);
}

}  // namespace wk
