/*
 * Runs the gift offer from opening to payout. Offer stores the callback, clears the claim mark and
 * picks the panel; a claim pays the items and hides the popup; CallHided then reports whether
 * there was a claim. The callback waits for the hiding, so its owner acts once the popup has gone.
 */
#include "battle/pvp/gift/GiftPvpPopup.h"

#include "battle/pvp/PvpTutorial.h"
#include "battle/pvp/gift/GiftItemPvp.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kLeadInSeconds = 0.5f;
constexpr Vec2 kHandOffset{0.2f, 0};
constexpr int kClaimStep = 3;

}  // namespace

void GiftPvpPopup::Awake() {
    using Type = GiftItemPvp::TypeGiftPvp;
    dollaAdsGiftItemPvp->SetData(Type::Dolla, dollaAdsGetted);
    boosterAdsGiftItemPvp->SetData(Type::Booster, countBoostersAdsGetted);
    boosterFreeGiftItemPvp->SetData(Type::Booster, countBoostersFreeGetted);

    for (Button* button : {claimButton, claimAdsButton, closeButton}) {
        button->onClick.Add(this, [] { PlaySound(Clips().tapPlayAudioClip); });
    }
    claimButton->onClick.Add(this, [this] { Claim({boosterFreeGiftItemPvp}); });
    claimAdsButton->onClick.Add(this, &GiftPvpPopup::ClaimWithVideo);
    closeButton->onClick.Add(this, [this] { Hide(); });
}

void GiftPvpPopup::Offer(bool isFree, CloseCallback callback) {
    closeCallback_ = std::move(callback);
    isClaim_ = false;
    freePanelObject->SetActive(isFree);
    adsPanelObject->SetActive(!isFree);
    Show();
}

void GiftPvpPopup::ShowWithFree(CloseCallback callback) {
    Offer(true, std::move(callback));
    if (!Flag(DataGame::isCompleteTutorialClickClaimGiftFreePvp)) StartRoutine(TeachClaim());
}

Routine GiftPvpPopup::TeachClaim() {
    co_await RealSeconds(kLeadInSeconds);
    // The player may have closed the popup during the lead-in.
    if (isHideRunning) co_return;
    TeachPvpTap(*claimButton, kHandOffset, false, [] {
        LogPvpTutorialStep(kClaimStep);
        SetFlag(DataGame::isCompleteTutorialClickClaimGiftFreePvp);
    });
}

void GiftPvpPopup::ClaimWithVideo() {
    // The claim is the video's callback, so the tap alone pays nothing.
    WatchVideo(DataGame::fb_Position_PVPGIFT, [this] { Claim({boosterAdsGiftItemPvp, dollaAdsGiftItemPvp}); });
}

void GiftPvpPopup::Claim(std::initializer_list<const GiftItemPvp*> items) {
    // The first claim of an offer wins: the exchange returns the old mark, so a second tap while
    // the popup hides pays nothing.
    if (std::exchange(isClaim_, true)) return;
    {
        // The gifts and the day's stamp reach the file together.
        Preferences::SaveTogether together(Prefs());
        for (const GiftItemPvp* item : items) item->ClaimGift();
    }
    // Outside the block, so the joint save has ended before the hiding starts.
    Hide();
}

void GiftPvpPopup::CallHided() {
    UIBase::CallHided();
    CallOnce(closeCallback_, isClaim_);
}

}  // namespace wk
