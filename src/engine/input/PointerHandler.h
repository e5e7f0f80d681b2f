#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace wk {

/// Takes the fingers that land on a graphic on or below its node, unless a nearer handler does.
/// Every down is followed by an up and every drag by its end, also on deactivation and focus loss (`Canceled`).
class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return false; }
    /// Asked once a finger has moved a little. A drag taken further up than the press cancels that press.
    virtual bool TakesDrag(const Touch&) const { return false; }
    /// Asked at the press instead: for what should follow the finger from its first pixel.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPointerDown(const Touch&) {}
    virtual void OnPointerUp(const Touch&) {}
    /// After the up, when the finger lifted over the same handler.
    virtual void OnPointerClick(const Touch&) {}
    virtual void OnBeginDrag(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnEndDrag(const Touch&) {}
    /// False passes the wheel on to the handlers further up.
    virtual bool OnWheel(Vec2 /*world*/, float /*notches*/) { return false; }

    /// Takes over a finger that is down, as if it had landed here. Whoever held it is cancelled.
    void Capture(int finger);

protected:
    void OnDisable() override;
};

/// The nearest live handler that takes presses on or above `node`.
PointerHandler* PressHandlerOf(Node* node);

}  // namespace wk
