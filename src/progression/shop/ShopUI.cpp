/*
 * Runs the coin shop screen, whose free button pays at once while the day's helping is left and
 * otherwise plays a video first. The time saved under isFreeRewardButtonShop decides which face
 * the button shows, and that face decides what a tap does.
 */
#include "progression/shop/ShopUI.h"

#include "dressup/home/HomeUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"

namespace wk {

void ShopUI::Awake() {
    freeRewardAdsCoinText->SetText(std::to_string(freeRewardAdsCoin));
    OnTap(freeButton, [this] { TakeCoins(); });
    closeButton->onClick.Add(this, &ShopUI::Close);
}

void ShopUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    UpdateStateFreeCoinButton();
}

void ShopUI::ShowJumpToCoin() {
    scrollRect->SetOffset(scrollRect->MaxOffset());
    ShowWhenClosed();
}

void ShopUI::UpdateStateFreeCoinButton() {
    const bool isFree = GetSetTimeSave::IsFreeToday(DataGame::isFreeRewardButtonShop);
    Game().homeUI->notiIconShopObject->SetActive(isFree);
    freeNotiIconObject->SetActive(isFree);
    freeInFreeRewardButtonObject->SetActive(isFree);
    adsInFreeRewardButtonObject->SetActive(!isFree);
}

void ShopUI::ApplicationFocus(bool hasFocus) {
    // The day may have turned while the app was out of focus, so the faces are worked out afresh.
    if (hasFocus) UpdateStateFreeCoinButton();
}

void ShopUI::TakeCoins() {
    const auto pay = [this] { RewardCoins(freeRewardAdsCoin); };
    if (!freeInFreeRewardButtonObject->IsActive()) return WatchVideo(DataGame::fb_Position_CoinFreeShop, pay);
    // Lives until the function returns, so it spans both the saved time and the payment.
    const Preferences::SaveTogether together(Prefs());
    GetSetTimeSave::SetTime(DataGame::isFreeRewardButtonShop);
    UpdateStateFreeCoinButton();
    pay();
}

void ShopUI::Close() {
    PlaySound(Clips().tapPlayAudioClip);
    AfterInterstitial([this] {
        Hide();
        Game().ChangePhaseHome();
    });
}

}  // namespace wk
