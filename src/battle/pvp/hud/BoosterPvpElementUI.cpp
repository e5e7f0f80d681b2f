/*
 * Keeps a booster button in step with the saved stock and carries out its use. UpdateStateData
 * rereads the stock when the booster or lock is set, the button is enabled or focus returns; Use
 * relies on the count it left.
 */
#include "battle/pvp/hud/BoosterPvpElementUI.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void BoosterPvpElementUI::SetData(BoosterInPvp booster, Callback callback) {
    boosterInPvp = booster;
    clickCallback = std::move(callback);
    UpdateStateData();
}

void BoosterPvpElementUI::SetLock(bool isLocked) {
    // The base goes first, since UpdateStateData reads the state of lockObject.
    PvpActionButton::SetLock(isLocked);
    UpdateStateData();
}

void BoosterPvpElementUI::UpdateStateData() {
    countBooster = std::max(0, Prefs().GetInt(StockKey(boosterInPvp)));
    countBoosterText->SetText(std::to_string(countBooster));
    const bool isLocked = lockObject->IsActive();
    // A count of 3 shows the number, 0 shows the video sign, and a lock hides both.
    countBoosterBGObject->SetActive(!isLocked && countBooster > 0);
    adsObject->SetActive(!isLocked && countBooster <= 0);
}

void BoosterPvpElementUI::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateStateData();
}

void BoosterPvpElementUI::Use() {
    if (countBooster <= 0) {
        const bool isThor = boosterInPvp == BoosterInPvp::Thor;
        WatchVideo(isThor ? DataGame::fb_Position_Booster_Lightning : DataGame::fb_Position_Booster_Vellant,
                   clickCallback);
        return;
    }
    // The stock is paid before the callback runs: 3 is saved as 2.
    DRUtility::SetIntSave(StockKey(boosterInPvp), countBooster - 1);
    UpdateStateData();
    Call(clickCallback);
}

}  // namespace wk
