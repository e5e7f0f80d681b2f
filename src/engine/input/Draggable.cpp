/*
 * Carries a node with the first finger that presses it, ignoring others until that one lifts. The
 * press stores the gap between finger and node, so the node does not jump under the finger.
 */
#include "engine/input/Draggable.h"

namespace wk {

void Draggable::OnPointerDown(const Touch& touch) {
    if (finger_) return;
    finger_ = touch.id;
    offset_ = node().WorldPosition() - touch.position;
    onSelect();
}

void Draggable::OnPointerUp(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    onDeselect();
}

void Draggable::OnDrag(const Touch& touch) {
    if (finger_ != touch.id) return;
    node().SetWorldPosition(touch.position + offset_);
}

}  // namespace wk
