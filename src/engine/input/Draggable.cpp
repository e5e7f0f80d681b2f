#include "engine/input/Draggable.h"

namespace wk {

void Draggable::OnPointerDown(const Touch& touch) {
    if (finger_) return;
    finger_ = touch.id;
    goal_ = node().WorldPosition();
    offset_ = goal_ - touch.position;
    onSelect();
}

void Draggable::OnPointerUp(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    onDeselect();
}

void Draggable::OnDrag(const Touch& touch) {
    if (finger_ != touch.id) return;
    goal_ = touch.position + offset_;
    if (movesNode) node().SetWorldPosition(goal_);
}

}  // namespace wk
