/*
 * Shows one offer of the food shop and carries out its purchase. SetData binds the slot to an
 * item, and the button that its price brings up leads to Buy, GetForVideo or GoMakeMonster. Food
 * paid for with coins or a video is handed over by Receive, which stores it, shows a "+1" and
 * counts it for the daily missions. The coin pack goes to ReceiveCoins instead and is not stored
 * as food.
 */
#include "talking/shop/FoodShopRowCellView.h"

#include "dressup/editor/GameplayUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/audio/Vibration.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"
#include "talking/shop/ShopTalkingUI.h"
#include "talking/shop/TextPooling.h"

namespace wk {
namespace {

constexpr int kCoinsInPack = 100;
constexpr Vec2 kCoinLabelOffset{0, 1.5f};

ShopTalkingUI& Shop() { return *TalkingManager::Instance().shopTalkingUI; }

// Types other than these five pass uncounted. Since Receive calls this for both ways of paying, a
// Grimace got for a video counts as a purchase too.
void CountForMissions(FoodTalkingType bought) {
    DailyMissionPopup& missions = *Game().dailyMissionPopup;
    if (bought == FoodTalkingType::Pizza) missions.AddBuyPizza(1);
    if (bought == FoodTalkingType::Hamburger) missions.AddBuyHamburgers(1);
    if (bought == FoodTalkingType::Sausages) missions.AddBuySausages(1);
    if (bought == FoodTalkingType::Sleep) missions.AddBuySleepPotion(1);
    if (bought == FoodTalkingType::Grimace) missions.AddBuyGrimaceShake(1);
}

void GoMakeMonster() {
    if (GameplayUI::IsHideGameMix()) {
        ShowNotice(Translate("ComingSoon!"));
        return;
    }
    AfterInterstitial([] {
        // The shop closes first, because its Hide saves the owned food and refreshes the kitchen
        // before the pet screen is left.
        Shop().Hide();
        TalkingManager::Instance().talkingUI->Leave([] { Game().ChangePhaseGameplay(); });
        LogEvent(DataGame::fbCLICK_NEW_MONSTER);
    });
}

}  // namespace

void FoodShopRowCellView::Awake() {
    OnTap(priceButton, [this] { Buy(); });
    OnTap(rewardAdsButton, [this] { GetForVideo(); });
    OnTap(newMonsterButton, GoMakeMonster);
}

void FoodShopRowCellView::SetData(const FoodTalkingInfor* item) {
    foodTalkingInfor = item;
    node().SetActive(item != nullptr);
    // An empty slot keeps its old picture and texts, unseen, until the next item replaces them.
    if (!item) return;
    iconImage->picture = item->iconSprite;
    nameText->SetTerm(item->Term());
    rewardAdsButton->node().SetActive(item->price == FoodTalkingInfor::kPriceOfVideo);
    newMonsterButton->node().SetActive(item->price == FoodTalkingInfor::kPriceOfNewMonster);
    // The two special prices must not be above 0, or the coin button would show beside theirs.
    priceButton->node().SetActive(item->price > 0);
    priceText->SetText(Format("{0} <sprite=0>", item->price));
}

void FoodShopRowCellView::Buy() {
    const FoodTalkingInfor& item = *foodTalkingInfor;
    // Checked before anything changes, so a player short of coins is sent to the earn-coins popup
    // with nothing taken and nothing received.
    if (!Game().CheckCanReduceCoin(item.price)) {
        Game().earnCoinsPopup->Show();
        Vibration::Vibrate(DataGame::numberPowerVibration);
        return;
    }
    Game().AddValueCoin(-item.price);
    Receive(item);
    LogEvent(DataGame::fbBUY_NAME_FOOD_X, item.name);
}

void FoodShopRowCellView::GetForVideo() {
    // The slot may show another item by the time the video ends.
    const FoodTalkingInfor item = *foodTalkingInfor;
    // The type chooses both the ad position and the reward, so a new offer priced at kPriceOfVideo
    // needs its own branch here.
    if (item.foodTalkingType == FoodTalkingType::Grimace) {
        WatchVideo(DataGame::fb_Position_Grimace, [this, item] { Receive(item); });
    } else if (item.foodTalkingType == FoodTalkingType::Gold100) {
        WatchVideo(DataGame::fb_Position_GetCoinTalkingShop, [this] { ReceiveCoins(); });
    }
}

void FoodShopRowCellView::Receive(const FoodTalkingInfor& item) {
    // A reference, so Add changes TalkingManager's own data, and the same object is then written
    // to the file.
    FoodTalkingOwersData& owned = TalkingManager::Instance().foodTalkingOwersData;
    owned.Add(item);
    // Kept at once, as its price is.
    FoodTalkingOwersData::WriteFile(owned);
    Shop().textPooling->ShowText("+1", node().WorldPosition());
    CountForMissions(item.foodTalkingType);
}

void FoodShopRowCellView::ReceiveCoins() {
    // The amount comes from kCoinsInPack and not from the item, and the label below uses the same
    // constant, so both say 100.
    Game().AddValueCoin(kCoinsInPack, GameManager::kCoinSeconds, true);
    Shop().coinUpTextPooling->GetObjectInPooling().Show(node().WorldPosition() + kCoinLabelOffset, kCoinsInPack);
}

}  // namespace wk
