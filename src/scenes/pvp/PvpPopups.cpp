/*
 * Builds two popups, one that hands out gifts and one that announces the battle mode. Both open a
 * titled frame, put their contents on its panel and store the buttons and views that the popup's
 * component works with. The gift popup holds two alternative sets of contents on the same panel,
 * and its gift cards share one helper.
 */
#include "battle/pvp/gift/GiftItemPvp.h"
#include "battle/pvp/gift/GiftPvpPopup.h"
#include "battle/pvp/lobby/UnlockPvpPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/pvp/PvpScene.h"

namespace wk {
namespace {

// Builds a card that can show any of three rewards. Their pictures overlap in one spot and none is
// hidden here, so whoever fills the card has to leave just one active. They share a parent, so the
// bobbing applies to whichever is shown.
GiftItemPvp* BuildGiftItem(Node& page, std::string name, float x) {
    auto& item = ui::Card(page, std::move(name), {.at = {x, 60}, .size = {330, 340}})->node().Add<GiftItemPvp>();
    ui::Rays(item, {0, 40}, 300);
    Node* picture = ui::Group(item, "picture", {.at = {0, 44}});
    ui::Bob(picture, 6);
    // Groups rocket and lightning, so the pair is switched as one reward.
    item.boostersObject = ui::Group(picture, "boostersObject");
    ui::Image(item.boostersObject, "rocket", "pvp/icon/rocket", {.at = {-56, 0}, .size = {180, 180}});
    ui::Image(item.boostersObject, "lightning", "pvp/icon/lightning", {.at = {66, -6}, .size = {170, 170}});
    item.coinObject = &ui::Image(picture, "coinObject", "ui/icon/coins", {.size = {190, 190}})->node();
    item.dollaObject = &ui::Image(picture, "dollaObject", "ui/icon/dolla", {.size = {190, 190}})->node();
    item.valueText = ui::Label(item, "valueText",
                               {.at = {0, -104}, .size = {280, 90}, .fontSize = 72, .style = ui::TextStyle::Outlined});
    return &item;
}

}  // namespace

GiftPvpPopup& BuildPvpGiftPopup(Node& popups) {
    auto& popup = ui::Popup<GiftPvpPopup>(popups, {.size = {860, 740}, .title = "GiftTitle", .paint = ui::kPink});
    Node& panel = ui::PanelOf(popup);
    // The amounts are kept as numbers on the popup; the cards' value labels get no text here.
    popup.countBoostersFreeGetted = 1;
    popup.countBoostersAdsGetted = 2;
    popup.dollaAdsGetted = 500;

    // The free and the video set are separate groups with their claim buttons in the same place,
    // so swapping the groups swaps the button too. The close button hangs from the panel itself
    // and stays through both.
    popup.freePanelObject = ui::Group(panel, "freePanelObject");
    popup.boosterFreeGiftItemPvp = BuildGiftItem(*popup.freePanelObject, "boosterFreeGiftItemPvp", 0);
    popup.claimButton = ui::Button(popup.freePanelObject, "claimButton", {.at = {0, -230}, .term = "Claim"});

    popup.adsPanelObject = ui::Group(panel, "adsPanelObject");
    // Two cards 330 wide at -180 and 180 leave a gap of 30 and reach 345 to either side, well
    // inside the 860 of the popup.
    popup.boosterAdsGiftItemPvp = BuildGiftItem(*popup.adsPanelObject, "boosterAdsGiftItemPvp", -180);
    popup.dollaAdsGiftItemPvp = BuildGiftItem(*popup.adsPanelObject, "dollaAdsGiftItemPvp", 180);
    popup.claimAdsButton = ui::Button(popup.adsPanelObject, "claimAdsButton",
                                      {.at = {0, -230}, .paint = ui::kGold, .icon = "ui/icon/video", .term = "Claim"});
    popup.closeButton = ui::CloseButton(panel);
    return popup;
}

UnlockPvpPopup& BuildPvpUnlockPopup(Node& popups) {
    auto& popup = ui::Popup<UnlockPvpPopup>(popups, {.size = {900, 920}, .title = "PvpUnlockTitle"});
    Node& panel = ui::PanelOf(popup);
    ui::Rays(panel, {0, 160}, 480);
    // The two fighters tilt in opposite directions and bob with different timing, 1.3 against 1.6,
    // so they do not move in step.
    ui::Bob(ui::Image(panel, "wubble", "pet/portrait/wubble/angry", {.at = {-230, 160}, .rotation = -8}), 10, 1.3f);
    ui::Bob(ui::Image(panel, "pipkin", "pet/portrait/pipkin/angry", {.at = {230, 160}, .rotation = 8}), 10, 1.6f);
    ui::Pulse(ui::Image(panel, "swords", "ui/icon/swords", {.at = {0, 160}, .size = {190, 190}}));
    ui::Label(panel, "detail", {.at = {0, -100}, .size = {740, 200}, .term = "PvpUnlockDetail"});
    popup.tryNowButton = ui::Button(panel, "tryNowButton", {.at = {0, -310}, .size = {480, 150}, .term = "PvpTryNow"});
    popup.closeButton = ui::CloseButton(panel);
    return popup;
}

}  // namespace wk
