/*
 * Offers a fixed number of coins for a rewarded video and sets the bottom ad panel and the voice
 * listener to suit while it is open. The close button passes through an interstitial before it
 * hides the popup.
 */
#include "foundation/popups/EarnCoinsPopup.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

namespace {

void TellSurroundings(bool isShown) {
    // The pet's wait popup keeps both as it set them.
    if (Surroundings::IsPetWaitPopupOpen()) return;
    Surroundings::SetBottomNativePanel(isShown);
    Surroundings::SetVoiceListener(!isShown);
}

}  // namespace

void EarnCoinsPopup::Awake() {
    valueInButtonGetCoinText->SetText(std::to_string(coinGetted));
    OnTap(getCoinAdsButton, [this] {
        // No `otherwise` is given, so an unwatched video leaves the popup open for another try.
        WatchVideo(DataGame::fb_Position_EarnCoin, [this] {
            Hide();
            RewardCoins(coinGetted);
        });
    });
    OnTap(closeButton, [this] { AfterInterstitial([this] { Hide(); }); });
}

void EarnCoinsPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    detailText->SetText(Format(Translate("NeedMoreCoin"), Format("<color=red>{0}</color>", coinGetted)));
    TellSurroundings(true);
}

void EarnCoinsPopup::Hide() {
    UIBase::Hide();
    TellSurroundings(false);
}

}  // namespace wk
