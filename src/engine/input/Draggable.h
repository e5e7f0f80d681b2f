#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"

namespace wk {

/// A node that one finger picks up at the press and carries.
class Draggable : public PointerHandler {
public:
    Event<> onSelect, onDeselect;

    bool IsHeld() const { return finger_.has_value(); }

    bool TakesPresses() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;

private:
    std::optional<int> finger_;
    /// From the finger to the node, in world space.
    Vec2 offset_;
};

}  // namespace wk
