/*
 * Fills three prize cells, offers them for a video, and grants them when it ends. The cells must
 * be filled before ShowWithCallback, which stores the callback and clears the earned flag. Earning
 * sets that flag, hands the coin counting to the reward popup and hides this one; Hide then passes
 * the flag to the callback.
 */
#include "progression/gift/GiftPopup.h"

#include "ads/display/BannerMrec.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/RewardedPopup.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/util/ListExtension.h"

namespace wk {

void GiftItem::SetDataPartBody(const SlotData& part) {
    typeGift = TypeGift::PartBody;
    slotData = part;
    ShowPicture(part.sprite);
}

void GiftItem::SetDataCoin() {
    typeGift = TypeGift::Coin;
    ShowCoins(valueCoin);
}

Callback GiftItem::GetReward() const {
    if (typeGift == TypeGift::Coin) return Game().AddValueCoinCountLater(valueCoin);
    GrantPart(slotData);
    // A part has nothing to count later, so its step is empty.
    return {};
}

void GiftPopup::Awake() {
    OnTap(getAdsRewardButton, [this] { WatchVideo(DataGame::fb_Position_Gift, [this] { Earn(); }); });
    OnTap(closeButton, [this] { AfterInterstitial([this] { Hide(); }); });
}

// Two, because SetDataGiftItem takes the first two parts of the shuffled list.
bool GiftPopup::CanFill() { return Game().ownership.slotDatasAllItemNotOwer.size() >= 2; }

void GiftPopup::SetDataGiftItem() {
    // A copy, so that shuffling leaves the order of the ownership list alone.
    std::vector<SlotData> parts = Game().ownership.slotDatasAllItemNotOwer;
    ListExtension::Shuffle(parts);
    giftItems[0]->SetDataPartBody(parts.at(0));
    giftItems[1]->SetDataPartBody(parts.at(1));
    giftItems[2]->SetDataCoin();
}

bool GiftPopup::IsStale() const { return IsOwned(giftItems[0]->slotData) || IsOwned(giftItems[1]->slotData); }

void GiftPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void GiftPopup::Hide() {
    UIBase::Hide();
    // The reward popup, when it takes over, gives the album its controls back itself.
    if (!isGetted_) Surroundings::SetAlbumControl(true);
    CallOnce(callbackClose_, isGetted_);
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void GiftPopup::ShowWithCallback(std::function<void(bool)> callback) {
    callbackClose_ = std::move(callback);
    isGetted_ = false;
    Show();
}

void GiftPopup::Earn() {
    // Set before Hide, which reads it, and a second call grants nothing.
    if (std::exchange(isGetted_, true)) return;
    // Granted as the video ends; the confirmation only counts the coins when it closes.
    Game().rewardedPopup->ShowCallback(GetRewards());
    Hide();
}

Callback GiftPopup::GetRewards() {
    // Lives until the return, so it spans the grants but not the counting step.
    const Preferences::SaveTogether together(Prefs());
    std::vector<Callback> counts;
    for (const GiftItem* item : giftItems) counts.push_back(item->GetReward());
    // The step owns its list, so it can run after this popup has been hidden or refilled.
    return [counts = std::move(counts)] {
        for (const Callback& count : counts) Call(count);
    };
}

}  // namespace wk
