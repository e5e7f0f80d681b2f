#pragma once

#include "engine/input/PointerHandler.h"

namespace wk {

/// Turns a finger that lands on the pet into a hit. What lies over the pet, such as a popup, shields it.
class BoxAttackMonsterMain : public PointerHandler {
public:
    bool TakesPresses() const override { return true; }
    void OnPointerDown(const Touch&) override;
};

}  // namespace wk
