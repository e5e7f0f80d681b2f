/*
 * Draws a prize at each opening, shows it in up to three cells and grants it when the button is
 * tapped. The kind is drawn first, then the cells are filled, and cells left switched off neither
 * show nor give anything. The tap pays before it hides, and the hide runs the callback through
 * which the opener marks its claim. A flag set at the draw and cleared by the payment keeps one
 * opening from paying twice.
 */
#include "progression/missions/DailyRewardPopup.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/util/ListExtension.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/pet/TalkingManager.h"

namespace wk {
namespace {

constexpr std::size_t kMiddleCell = 1;
/// The shop's order begins with its special offers, which are never a prize.
constexpr int kShopOffers = 3;

TypeRewardDaily DrawType() {
    using enum TypeRewardDaily;
    // With no part left to win, only coins or food are drawn; a part prize would leave every cell
    // switched off.
    if (Game().ownership.slotDatasAllItemNotOwer.empty()) return Random::Range(0, 2) == 1 ? Food : Coin;
    // Relies on the enumerators being numbered 0 to 2 without gaps, so a new kind needs a wider
    // range here.
    return static_cast<TypeRewardDaily>(Random::Range(0, 3));
}

std::vector<FoodTalkingInfor> PrizeFoods() {
    const auto& foods = FoodTalkingData::Get().foodTalkingInforsSorting;
    // Needs at least kShopOffers foods, or the range would start past its end. Of 12 foods,
    // positions 3 to 11 remain.
    return {foods.begin() + kShopOffers, foods.end()};
}

}  // namespace

void ElementItemRewardDaily::SetDataCoin(int coinReward) {
    typeRewardDaily = TypeRewardDaily::Coin;
    valueCoin = coinReward;
    ShowCoins(coinReward);
}

void ElementItemRewardDaily::SetDataPartBody(const SlotData& part) {
    typeRewardDaily = TypeRewardDaily::PartBody;
    slotData = part;
    ShowPicture(part.sprite);
}

void ElementItemRewardDaily::SetDataFood(const FoodTalkingInfor& food) {
    typeRewardDaily = TypeRewardDaily::Food;
    foodTalkingInfor = food;
    ShowPicture(food.iconSprite);
}

void ElementItemRewardDaily::GetReward() const {
    // A cell that is off may still hold the prize of an earlier opening.
    if (!node().IsActive()) return;
    switch (typeRewardDaily) {
        case TypeRewardDaily::Coin: Game().dailyMissionPopup->AddCoinWithShowCoinTotal(valueCoin); break;
        case TypeRewardDaily::PartBody: GrantPart(slotData); break;
        // Changes only the list in memory; GetRewards writes the file.
        case TypeRewardDaily::Food: TalkingManager::Instance().foodTalkingOwersData.Add(foodTalkingInfor); break;
    }
}

void DailyRewardPopup::Awake() {
    claimdButton->onClick.Add(this, [this] {
        PlaySound(Clips().claimAudioClip);
        // The prize and the claim that the hide marks are saved together.
        const Preferences::SaveTogether together(Prefs());
        // Must precede Hide, whose callback marks the claim.
        GetRewards();
        Hide();
    });
}

void DailyRewardPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    // Lies behind the Opening() check, so a repeated call during the opening cannot draw the prize
    // anew.
    SetDataRewardItems();
    Surroundings::SetBottomNativePanel(true);
}

void DailyRewardPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
    Call(callbackClose);
}

void DailyRewardPopup::ShowCallback(Callback callback) {
    callbackClose = std::move(callback);
    Show();
}

void DailyRewardPopup::GetRewards() {
    // Reads the flag and clears it in one step, so a second tap while the popup is closing gets
    // nothing.
    if (!std::exchange(isUnpaid_, false)) return;
    for (const ElementItemRewardDaily* cell : elementItemRewardDailies) cell->GetReward();
    // Written once after all cells have added their food, not once for each cell.
    if (typeRewardDaily == TypeRewardDaily::Food) {
        FoodTalkingOwersData::WriteFile(TalkingManager::Instance().foodTalkingOwersData);
    }
}

// Takes the prizes by value, so the shuffle does not disturb the caller's list. With two parts
// left, two cells are switched on and the third stays off, so no prize appears twice.
template <class Prize>
void DailyRewardPopup::Deal(std::vector<Prize> prizes, void (ElementItemRewardDaily::*setData)(const Prize&)) {
    ListExtension::Shuffle(prizes);
    for (std::size_t i = 0; i < std::min(prizes.size(), elementItemRewardDailies.size()); ++i) {
        elementItemRewardDailies[i]->node().SetActive(true);
        (elementItemRewardDailies[i]->*setData)(prizes[i]);
    }
}

void DailyRewardPopup::SetDataRewardItems() {
    isUnpaid_ = true;
    typeRewardDaily = DrawType();
    // Deal and the coin branch only switch cells on, so those of the last opening must go off
    // first.
    for (ElementItemRewardDaily* cell : elementItemRewardDailies) cell->node().SetActive(false);
    if (typeRewardDaily == TypeRewardDaily::PartBody) {
        Deal(Game().ownership.slotDatasAllItemNotOwer, &ElementItemRewardDaily::SetDataPartBody);
    } else if (typeRewardDaily == TypeRewardDaily::Food) {
        Deal(PrizeFoods(), &ElementItemRewardDaily::SetDataFood);
    } else {
        ElementItemRewardDaily& cell = *elementItemRewardDailies[kMiddleCell];
        cell.node().SetActive(true);
        cell.SetDataCoin(Game().dailyMissionPopup->dailyMissionDatas.completeAllDailyTask.coinReward);
    }
}

}  // namespace wk
