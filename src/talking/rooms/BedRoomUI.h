#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Button;
class Text;
class Toggle;

/// The bedroom: the light switch and the sleep potion.
class BedRoomUI : public Component {
public:
    /// On means dark and asleep.
    Toggle* toggleTurnShadowButton = nullptr;
    Button* medicineSleepButton = nullptr;
    /// Its parent shows only while a potion is owned.
    Text* countMedicineSleepText = nullptr;
    Node* adsIconMedicineSleepObject = nullptr;
    Node* shadowInBedRoom = nullptr;

    void SetTurnShadowInBedRoom(bool isDark);
    void UpdateStateSleepButton();
    /// The potion's effect, however it was got.
    static void UseSleep();

protected:
    void Awake() override;
    void OnEnable() override { UpdateStateSleepButton(); }

private:
    /// Returns whether the pet now sleeps.
    bool SwitchLight(bool wantsDark);
    void TakePotion();
};

}  // namespace wk
