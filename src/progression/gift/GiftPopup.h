#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/SlotData.h"
#include "foundation/screen/UIBase.h"
#include "progression/RewardCell.h"

namespace wk {

class Button;

enum class TypeGift { Coin, PartBody };

class GiftItem : public RewardCell {
public:
    int valueCoin = 0;
    TypeGift typeGift = TypeGift::Coin;
    SlotData slotData;

    void SetDataPartBody(const SlotData& part);
    void SetDataCoin();
    /// Grants the item at once; coins are counted by the returned step.
    [[nodiscard]] Callback GetReward() const;
};

/// Offers two new parts and some coins for a video.
class GiftPopup : public UIBase {
public:
    Button* getAdsRewardButton = nullptr;
    Button* closeButton = nullptr;
    /// Two parts, then the coins.
    std::array<GiftItem*, 3> giftItems{};

    /// Enough parts are left to win.
    static bool CanFill();
    /// Only while `CanFill`.
    void SetDataGiftItem();
    /// The player has come by one of the parts since they were drawn.
    bool IsStale() const;

    void Show() override;
    void Hide() override;
    /// The callback runs at the next hide, and is told whether the gift was earned.
    void ShowWithCallback(std::function<void(bool)> callback);
    /// Grants every item at once; the coins are counted by the returned step.
    [[nodiscard]] Callback GetRewards();

protected:
    void Awake() override;

private:
    void Earn();

    std::function<void(bool)> callbackClose_;
    bool isGetted_ = false;
};

}  // namespace wk
