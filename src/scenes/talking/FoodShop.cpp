/*
 * Builds the food shop popup around a recycling list. BuildRow makes one row of slots and is
 * handed to the list as its cell prefab, so it can run after BuildFoodShop has returned and
 * depends on nothing but the parent it is given. BuildSlot prepares the widgets of one food, with
 * icon and name left blank and the price at 0 until they are filled in.
 */
#include "scenes/foundation/SharedPopups.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/PetParts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/shop/ControllEndhancedListFoodShop.h"
#include "talking/shop/FoodShopRowCellView.h"
#include "talking/shop/ShopTalkingUI.h"
#include "talking/shop/TextPooling.h"

namespace wk {
namespace {

constexpr Vec2 kSlotSize{284, 412};
constexpr float kSlotGap = 16;
constexpr float kRowHeight = kSlotSize.y + kSlotGap;

FoodShopRowCellView* BuildSlot(Node& row, float x) {
    const Image* card = ui::Card(row, "FoodShopRowCellView", {.at = {x, 0}, .size = kSlotSize});
    auto& slot = card->node().Add<FoodShopRowCellView>();
    slot.iconImage = ui::Image(card, "iconImage", "", {.at = {0, 118}, .size = {160, 160}});
    // Two lines, so that a long name keeps the size of its neighbours.
    slot.nameText = ui::Label(card, "nameText", {.at = {0, -8}, .size = {256, 84}, .fontSize = 36});
    // The three buttons below share this place and would cover one another, so a slot is meant to
    // show one at a time.
    const Vec2 at{0, -126};
    const Vec2 size{256, ui::kTouchSize.y};
    slot.priceButton = ui::Button(card, "priceButton", {.at = at, .size = size, .text = "0"});
    slot.priceText = ui::LabelOf(slot.priceButton);
    slot.rewardAdsButton =
        ui::Button(card, "rewardAdsButton",
                   {.at = at, .size = size, .paint = ui::kGold, .icon = "ui/icon/video", .term = "FoodShopFree"});
    slot.newMonsterButton =
        ui::Button(card, "newMonsterButton", {.at = at, .size = size, .paint = ui::kPink, .term = "FoodShopMake"});
    return &slot;
}

Node& BuildRow(Node& parent) {
    Node& row = parent.AddChild("Cell");
    auto& view = row.Add<FoodShopCellView>();
    for (int column = 0; column < ControllEndhancedListFoodShop::numberOfCellsPerRow; ++column) {
        // Centres three columns: x is -300, 0 and 300, and the slots span 884 of the list's 922.
        // Another numberOfCellsPerRow would push the row off centre.
        view.rowCellViews.push_back(BuildSlot(row, static_cast<float>(column - 1) * (kSlotSize.x + kSlotGap)));
    }
    return row;
}

}  // namespace

void BuildFoodShop(Node& popups, TalkingManager& pet) {
    constexpr Vec2 kSize{kEarnCoinsWidth, 1500};
    // The y position puts the top edge at kEarnCoinsTop whatever the height: at 1500 the centre
    // lies 750 below it.
    auto& shop = ui::Popup<ShopTalkingUI>(
        popups, {.size = kSize, .title = "FoodShopTitle", .paint = ui::kPink, .at = {0, kEarnCoinsTop - kSize.y / 2}});
    pet.shopTalkingUI = &shop;
    Node& panel = ui::PanelOf(shop);
    shop.backButton = ui::CloseButton(panel, "backButton");
    ui::CoinCounter(shop, false);

    ui::Pill(panel, "hollow", {.at = {0, -26}, .size = {922, 1350}, .color = ui::kSand});
    RecyclingList* list = ui::List(panel, "list", {{0, -26}, {922, 1340}}, kRowHeight);
    list->padding = 6;
    list->cellPrefab = BuildRow;
    shop.controllEndhancedListFoodShop = &list->node().Add<ControllEndhancedListFoodShop>();
    shop.controllEndhancedListFoodShop->scroller = list;
    // Has to equal the row height given to the list above, 412 + 16 = 428.
    shop.controllEndhancedListFoodShop->sizeCell = kRowHeight;

    shop.textPooling = &ui::Holder<TextPooling>(shop);
    shop.textPooling->prefab = [](Node& parent) -> Text& {
        return *ui::Label(parent, "gain", {.fontSize = 84, .style = ui::TextStyle::Outlined});
    };
    shop.coinUpTextPooling = ui::GainLabels(shop, "coinUpTextPooling");
}

}  // namespace wk
