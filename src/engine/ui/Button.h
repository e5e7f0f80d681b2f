#pragma once

#include "engine/input/PointerHandler.h"

namespace wk {

class Button : public PointerHandler {
public:
    bool interactable = true;
    Event<> onClick;
    /// For the look: true when a finger goes down on it, false when that finger goes.
    Event<bool> onPress;

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const Touch&) override {
        if (interactable) onPress(true);
    }
    void OnPointerUp(const Touch&) override { onPress(false); }
    void OnPointerClick(const Touch&) override {
        if (interactable) onClick();
    }
};

}  // namespace wk
