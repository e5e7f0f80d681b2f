/*
 * Gives popups one place from which to query and switch the screens, pet, album and ads around
 * them. Targets are looked up at each call. The pet and the album may be absent, and calls about
 * them then do nothing or answer false.
 */
#include "foundation/popups/Surroundings.h"

#include "ads/consent/CMPController.h"
#include "ads/display/NativeAdsManager.h"
#include "battle/mix/BattleMixManager.h"
#include "dressup/album/AlbumManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/home/HomeUI.h"
#include "foundation/GameManager.h"
#include "progression/shop/ShopUI.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/TalkingManager.h"

namespace wk::Surroundings {

bool IsHomeOpen() {
    // While it closes, the next screen is up already and has the taps.
    const HomeUI& home = *GameManager::Instance().homeUI;
    // `isOpenning` alone isn't enough, as it can still be set while the hide runs.
    return home.isOpenning && !home.isHideRunning;
}

bool IsPetWaitPopupOpen() {
    const TalkingManager* pet = TalkingManager::Find();
    return pet && pet->askWaitPlayTalkingPopup->Opening();
}

bool IsDuelRunning() { return BattleMixManager::Instance().isBattlePlaying; }

void SetAlbumControl(bool isOn) {
    const GameManager& game = GameManager::Instance();
    // Touches the controls only while the album is open, so popups elsewhere can call this freely.
    if (game.albumManager && game.albumUI->Opening()) game.albumManager->SetStateControllInAlbum(isOn);
}

void SetVoiceListener(bool isOn) {
    // Without a pet there is no listener to switch, and the request isn't remembered for later.
    if (TalkingManager* pet = TalkingManager::Find()) pet->UpStateMicroTalkingManager(isOn);
}

void SetBottomNativePanel(bool isShown) {
    NativeAdsManager& panels = NativeAdsManager::Instance();
    if (isShown) return panels.ShowBottomNativeAdsPanel();
    panels.HideBottomNativeAdsPanel();
}

void OfferConsent() { CMPController::Instance().ShowCMP(); }

void LeaveHomeForCoinShop() {
    GameManager::Instance().homeUI->Hide();
    GameManager::Instance().shopUI->ShowJumpToCoin();
}

}  // namespace wk::Surroundings
