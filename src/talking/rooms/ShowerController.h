#pragma once

#include "talking/rooms/HeldTool.h"

namespace wk {

class TriggerToObject;

/// The shower in the hand. Held over the pet, it washes the foam off.
class ShowerController : public HeldTool {
public:
    /// Its target is the pet's body.
    TriggerToObject* boxTrigger = nullptr;

protected:
    void Awake() override;
};

}  // namespace wk
