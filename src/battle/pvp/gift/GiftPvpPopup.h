/*
 * Declares a popup that holds one offer at a time: ShowWithFree and ShowWithAds both go through
 * Offer, which replaces the callback and the claim mark of the offer before.
 */
#pragma once

#include <functional>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class GiftItemPvp;

/// Offers the lobby's gift, free or for a video.
class GiftPvpPopup : public UIBase {
public:
    using CloseCallback = std::function<void(bool isClaim)>;

    // Awake copies the three amounts into the gift items, so a later change is neither shown nor
    // paid.
    int dollaAdsGetted = 0;
    int countBoostersAdsGetted = 0;
    int countBoostersFreeGetted = 0;
    GiftItemPvp* dollaAdsGiftItemPvp = nullptr;
    GiftItemPvp* boosterAdsGiftItemPvp = nullptr;
    GiftItemPvp* boosterFreeGiftItemPvp = nullptr;
    Node* freePanelObject = nullptr;
    Node* adsPanelObject = nullptr;
    Button* claimButton = nullptr;
    Button* claimAdsButton = nullptr;
    Button* closeButton = nullptr;

    /// `callback` runs when the popup has closed.
    void ShowWithFree(CloseCallback callback);
    void ShowWithAds(CloseCallback callback) { Offer(false, std::move(callback)); }

protected:
    void Awake() override;
    void CallHided() override;

private:
    void Offer(bool isFree, CloseCallback callback);
    Routine TeachClaim();
    void ClaimWithVideo();
    void Claim(std::initializer_list<const GiftItemPvp*> items);

    CloseCallback closeCallback_;
    // Handed to closeCallback_; false means the popup closed without a claim.
    bool isClaim_ = false;
};

}  // namespace wk
