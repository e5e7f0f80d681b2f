#pragma once

#include <array>

#include "data/FoodTalkingData.h"
#include "data/SlotData.h"
#include "foundation/screen/UIBase.h"
#include "progression/RewardCell.h"

namespace wk {

class Button;

enum class TypeRewardDaily { Coin, PartBody, Food };

class ElementItemRewardDaily : public RewardCell {
public:
    TypeRewardDaily typeRewardDaily = TypeRewardDaily::Coin;
    FoodTalkingInfor foodTalkingInfor;
    SlotData slotData;
    int valueCoin = 0;

    void SetDataCoin(int coinReward);
    void SetDataPartBody(const SlotData& part);
    void SetDataFood(const FoodTalkingInfor& food);
    /// A cell that is switched off gives nothing.
    void GetReward() const;
};

/// The prize for finishing all of a day's missions: coins, three new parts or three foods.
class DailyRewardPopup : public UIBase {
public:
    /// The only way out.
    Button* claimdButton = nullptr;
    std::array<ElementItemRewardDaily*, 3> elementItemRewardDailies{};
    TypeRewardDaily typeRewardDaily = TypeRewardDaily::Coin;
    /// Runs on every hide.
    Callback callbackClose;

    void Show() override;
    void Hide() override;
    void ShowCallback(Callback callback);
    /// Grants once an opening.
    void GetRewards();

protected:
    void Awake() override;

private:
    void SetDataRewardItems();
    /// Gives the cells as many different prizes as there are, up to one each.
    template <class Prize>
    void Deal(std::vector<Prize> prizes, void (ElementItemRewardDaily::*setData)(const Prize&));

    bool isUnpaid_ = false;
};

}  // namespace wk
