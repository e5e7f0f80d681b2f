#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class Image;

struct Picture;

/// A two-state switch, worked by the button on its node.
class Toggle : public Component {
public:
    /// Raised by a tap and by `SetState`.
    Event<bool> callbackState;
    Event<bool> callbackStateWithoutClick;
    Node* onObject = nullptr;
    Node* offObject = nullptr;
    /// May be missing.
    Image* imageBG = nullptr;
    const Picture* onBGSprite = nullptr;
    const Picture* offBGSprite = nullptr;
    bool isState = true;

    void SetState(bool isOn);
    void SetStateWithoutClick(bool isOn);
    /// Sets and shows the state, and tells nobody.
    void Apply(bool isOn);

protected:
    void Awake() override;
};

}  // namespace wk
