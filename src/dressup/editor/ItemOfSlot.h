#pragma once

#include "data/SlotData.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;
class Text;

/// One cell of the editor's part list. Its first child is what pulses while it is picked.
class ItemOfSlot : public Component {
public:
    using ClickCallback = std::function<void(const SlotData&)>;

    Node* lockbackObject = nullptr;
    Node* focusObject = nullptr;
    Image* iconImage = nullptr;
    Node* lockGoldObject = nullptr;
    Node* lockAdObject = nullptr;
    Node* unlockObject = nullptr;
    Node* earnGoldObject = nullptr;
    Button* button = nullptr;
    Text* priceText = nullptr;

    SlotData slotData;
    /// `Unlock` when the part is owned, else the catalogue's state.
    StateOfSlot stateOfSlot = StateOfSlot::Unlock;

    /// `callbackClick` runs when the part is to be put on.
    void SetData(const SlotData& part, ClickCallback callbackClick);
    /// Shows the lock that `stateOfSlot` calls for, and nothing else.
    void SetStateFirst();
    /// Tries to obtain the locked part, by coins or by a video.
    void SetStateUpdate();
    /// Makes the part owned in the lists and on screen. The caller has written its key.
    void UnlockItem(bool isSelected);
    void PickItem();
    void UnPickItem();
    void DeActiveEarnGold();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tap();
    void Buy();
    void ShowLock(StateOfSlot state);

    ClickCallback callbackClick_;
};

}  // namespace wk
