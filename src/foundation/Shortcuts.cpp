/*
 * Short free functions through which screens reach the game's managers, preferences, events,
 * popups and ads. Most pass straight on to one manager, so any state lies there. The calls that
 * take callbacks return before the player is done, and whatever must come afterwards belongs in
 * the callback.
 */
#include "foundation/Shortcuts.h"

#include "ads/AdsManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "engine/ui/Button.h"
#include "foundation/popups/NoticationLineFadeUI.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/popups/RewardedPopup.h"
#include "foundation/screen/FadeBlackUI.h"
#include "foundation/services/FirebasePushEvent.h"
#include "foundation/view/ScaleCameraWithScreen.h"

namespace wk {

void OnTap(Button* button, Callback action) {
    button->onClick.Add(button, [action = std::move(action)] {
        PlayTap();
        action();
    });
}

// `fallback` stands in for a missing key. A stored value other than 1 reads as false, so 2 is off
// even with `fallback` true.
bool Flag(std::string_view key, bool fallback) { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }

void SetFlag(std::string_view key, bool isOn) { DRUtility::SetIntSave(key, isOn ? 1 : 0); }

void LogEvent(std::string_view name) { FirebasePushEvent::LogEvent(name); }

// Pads but doesn't cut: 7 gives "007", 1234 stays "1234".
std::string ThreeDigits(int number) { return fmt::format("{:03}", number); }

float Scaler() { return ScaleCameraWithScreen::ScalerOfScreen(); }

// One on/off state without a count, so the first caller to pass false lifts the block for all.
void BlockInput(bool isBlocked) { Game().ignoreRaycastUI->SetActive(isBlocked); }

bool IsInputBlocked() { return Game().ignoreRaycastUI->IsActive(); }

void FadeBlack(Callback atSwitch, Callback atEnd) { Game().fadeBlackUI->Show(std::move(atSwitch), std::move(atEnd)); }

void ShowNotice(std::string_view text, float seconds) { Game().noticationLineFadeUI->Show(text, seconds, {}); }

void ShowMessage(std::string_view text) { Game().notificationPopup->ShowWithText(text); }

void RewardCoins(int coins) {
    // Paid at once, so that closing the app over the confirmation loses nothing; its close counts them.
    Game().rewardedPopup->ShowCallback(Game().AddValueCoinCountLater(coins));
}

void AfterInterstitial(Callback proceed) { Ads().ShowInterstitial(std::move(proceed)); }

void WatchVideo(std::string_view placement, Callback grant, Callback otherwise) {
    LogEvent(DataGame::fbADS_REWARD_CLICK_xxx, placement);
    // `placement` is copied because the view may be gone by the time the video ends.
    const auto finish = [placement = std::string(placement), grant = std::move(grant),
                         otherwise = std::move(otherwise)](bool isWatched) {
        if (isWatched) LogEvent(DataGame::fbADS_REWARD_COMPLETED_xxx, placement);
        Call(isWatched ? grant : otherwise);
    };
    Mediation().ShowRewardedAd(finish);
}

}  // namespace wk
