#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"
#include "engine/physics/Rigidbody2D.h"

class b2MouseJoint;

namespace wk {

/// Lets a finger pull the nearest body on or above this node by the point it took hold of, as if on a stiff spring.
class BodyDrag : public PointerHandler {
public:
    /// All that hangs on the body, itself included; the pull is sized for it.
    float carriedMass = 1;
    /// The body is never pulled towards a point outside of this.
    std::optional<Rect> reach;
    Event<> onSelect, onDeselect;

    bool TakesPresses() const override { return true; }
    bool TakesDrag(const Touch&) const override { return true; }
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;

private:
    b2MouseJoint* spring_ = nullptr;
    int finger_ = 0;
};

}  // namespace wk
