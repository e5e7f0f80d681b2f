#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;

/// What the buttons of skills and boosters share: a lock, and taps that count only while the fight runs.
class PvpActionButton : public Component {
public:
    Button* button = nullptr;
    Node* lockObject = nullptr;
    Callback clickCallback;

    virtual void SetLock(bool isLocked);
    Button& GetButtonClick() const { return *button; }

protected:
    void Awake() override;
    virtual void Use() = 0;
};

}  // namespace wk
