#pragma once

#include <functional>

#include "battle/smash/traps/TrapName.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace wk {

class Button;
class Image;
class StateCanvasGroup;

/// The button that takes a trap out or puts it away. A video unlocks it for good.
class ItemSmash : public Component {
public:
    TrapName trapName = TrapName::None;
    bool isUsing = false;
    bool isLock = false;
    Button* button = nullptr;
    Node* lockObject = nullptr;
    StateCanvasGroup* stateCanvasGroup = nullptr;
    Image* imageBG = nullptr;
    Color colorChoose;
    Color colorDefault;

    /// Replaces the listener, which is told whether the trap is wanted.
    void AddListener(std::function<void(bool)> callback) { callback_ = std::move(callback); }
    void SetUsing() { Mark(true); }
    void UnUsing() { Mark(false); }
    /// Fades the button in or out.
    void SetStateItem(bool isShown);

protected:
    void Start() override;

private:
    void Mark(bool isChosen);
    void Choose(bool isChosen);
    void OnClick();
    void Unlock();
    std::string UnlockKey() const;

    std::function<void(bool)> callback_;
};

}  // namespace wk
