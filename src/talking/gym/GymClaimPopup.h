#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// What the gym's two results share: coins paid as the result shows, counted at the claim, or doubled for a video.
class GymClaimPopup : public UIBase {
public:
    Button* claimButton = nullptr;
    Button* claimX2Button = nullptr;

protected:
    explicit GymClaimPopup(std::string_view placement) : placement_(placement) {}

    void Awake() override;
    void SetClaimable(bool isClaimable);
    /// Stores the coins of the result at once; the claim counts them, and the video adds as much again.
    void OfferCoins(int coin);
    /// The same for coins already stored, which `count` counts.
    void OfferStoredCoins(int coin, Callback count);
    /// The coins have been paid.
    virtual void Claimed() = 0;

private:
    void Pay(int times);

    int coin_ = 0;
    Callback countCoins_;

    std::string_view placement_;
};

}  // namespace wk
