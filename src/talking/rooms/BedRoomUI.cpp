/*
 * Runs the bedroom's light switch and its sleep potion. Switching to dark puts the pet to sleep
 * unless it is too angry, and light wakes it. The potion comes from the pantry or, when there is
 * none, from a video, and either way its effects go straight to the pet's numbers without an
 * eating animation.
 */
#include "talking/rooms/BedRoomUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/audio/Vibration.h"
#include "foundation/settings/Toggle.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

FoodTalkingOwer* sleepFoodTalkingOwer() {
    return TalkingManager::Instance().foodTalkingOwersData.Find(FoodTalkingType::Sleep);
}

void ApplyPotion() {
    TalkingManager::Instance().UpdateAllNumberStatus(FoodTalkingData::Get().OfType(FoodTalkingType::Sleep));
}

}  // namespace

void BedRoomUI::Awake() {
    // SwitchLight returns what really happened, so a refused dark is logged as light. Changes
    // without a click are not logged.
    toggleTurnShadowButton->callbackState.Add(
        this, [this](bool isOn) { LogEvent(SwitchLight(isOn) ? DataGame::fbCLICK_MOON : DataGame::fbCLICK_SUN); });
    toggleTurnShadowButton->callbackStateWithoutClick.Add(this, [this](bool isOn) { SwitchLight(isOn); });
    medicineSleepButton->onClick.Add(this, &BedRoomUI::TakePotion);
}

bool BedRoomUI::SwitchLight(bool wantsDark) {
    TalkingManager& pet = TalkingManager::Instance();
    // An anger of 59 still lets the pet sleep, and 60 does not.
    if (wantsDark && pet.angryNumber.Value() < TalkingManager::kAngerOfNoSleep) {
        pet.SleepOn();
        return true;
    }
    if (wantsDark) {
        pet.talkingUI->HandleDontSleepWithFeelingLine();
        Vibration::Vibrate();
        // The switch already shows dark, so it is put back to match the pet that stays awake.
        toggleTurnShadowButton->Apply(false);
    }
    pet.SleepOff();
    return false;
}

void BedRoomUI::SetTurnShadowInBedRoom(bool isDark) { shadowInBedRoom->SetActive(isDark); }

void BedRoomUI::UpdateStateSleepButton() {
    const FoodTalkingOwer* potions = sleepFoodTalkingOwer();
    // A null result means the pantry has no potion: the video icon then replaces the count.
    adsIconMedicineSleepObject->SetActive(!potions);
    countMedicineSleepText->node().Parent()->SetActive(potions != nullptr);
    if (potions) countMedicineSleepText->SetText(std::to_string(potions->count));
}

void BedRoomUI::TakePotion() {
    PlaySound(Clips().tapPlayAudioClip);
    FoodTalkingOwer* potions = sleepFoodTalkingOwer();
    if (!potions) {
        WatchVideo(DataGame::fb_Position_Sleep, ApplyPotion);
        return;
    }
    // The potion is taken off before its effects are applied, because UpdateAllNumberStatus writes
    // the pantry file and has to store the lowered count.
    TalkingManager::Instance().talkingUI->kitchenRoomUI->ReduceFood(*potions);
    UseSleep();
    UpdateStateSleepButton();
}

void BedRoomUI::UseSleep() {
    ApplyPotion();
    LogEvent(DataGame::fbADS_REWARD_COMPLETED_xxx, DataGame::fb_Position_Sleep);
}

}  // namespace wk
