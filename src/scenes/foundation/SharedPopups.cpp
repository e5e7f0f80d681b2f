/*
 * Builds the popups that any scene may need, on one canvas sorted above the tutorial. Each builder
 * makes a popup, fills its panel, stores the controls in the popup's fields and returns it for the
 * GameManager to keep. MessageText and ShowPrize hold the parts that two popups have in common.
 * Settings are built elsewhere but land on the same canvas. No button gets a handler here.
 */
#include "scenes/foundation/SharedPopups.h"

#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/popups/QuestNotificationPopup.h"
#include "foundation/popups/RewardedPopup.h"
#include "scenes/foundation/Overlays.h"
#include "scenes/foundation/Settings.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

constexpr Vec2 kMessageSize{880, 820};
// Measured up from the panel's bottom edge, so buttons keep their distance from it in panels of
// any height.
constexpr float kButtonRow = 135;

/// The words, under the little figure that says them.
Text* MessageText(Node& panel, std::string_view speaker) {
    constexpr Vec2 kSpeakerAt{0, 195};
    ui::Rays(panel, kSpeakerAt, 360);
    ui::Sway(ui::Image(panel, "speaker", speaker, {.at = kSpeakerAt, .size = {240, 240}}), 6, 1.6f);
    // Starts without words; the popup's valueText is filled in when there is something to say.
    return ui::Label(panel, "valueText", {.at = {0, -55}, .size = {760, 240}, .fontSize = 58});
}

NotificationPopup* BuildNotification(Node& canvas) {
    auto& popup = ui::Popup<NotificationPopup>(canvas, {.size = kMessageSize, .title = "Notice", .paint = ui::kBlue});
    Node& panel = ui::PanelOf(popup);
    popup.valueText = MessageText(panel, "loading/figure/sky");
    popup.okButton = ui::Button(panel, "okButton", {.at = {0, kButtonRow}, .anchor = ui::kBottom, .term = "OK"});
    return &popup;
}

// The order is the depth: rays behind, the prize on them, sparkles in front, all around the same
// point.
void ShowPrize(Node& panel, std::string_view picture, Vec2 at) {
    ui::Rays(panel, at, 560);
    ui::Pulse(ui::Image(panel, "prize", picture, {.at = at, .size = {256, 256}}));
    ui::Ambience(panel, "sparkles", {ui::Sparkles({420, 320})}, {.at = at});
}

RewardedPopup* BuildRewarded(Node& canvas) {
    // The popup's centre is worked out from the title down: the ribbon's overhang, then half of
    // this height, 440. The title thus stays at kRewardedTitleY when the height changes.
    constexpr Vec2 kSize{840, 880};
    auto& popup = ui::Popup<RewardedPopup>(canvas, {.size = kSize,
                                                    .title = "RewardedTitle",
                                                    .paint = ui::kPink,
                                                    .at = {0, kRewardedTitleY - ui::kRibbonOverTop - kSize.y / 2}});
    Node& panel = ui::PanelOf(popup);
    ShowPrize(panel, "ui/icon/gift", {0, 120});
    ui::Label(panel, "detailText", {.at = {0, -130}, .size = {720, 130}, .term = "RewardedDetail", .fontSize = 56});
    popup.getButton = ui::Button(panel, "getButton", {.at = {0, kButtonRow}, .anchor = ui::kBottom, .term = "Get"});
    ui::PopupConfetti(popup, {0, 140});
    return &popup;
}

EarnCoinsPopup* BuildEarnCoins(Node& canvas) {
    // The centre lies 460 below kEarnCoinsTop, half the height, which keeps the top edge there if
    // the height changes.
    constexpr Vec2 kSize{kEarnCoinsWidth, 920};
    auto& popup = ui::Popup<EarnCoinsPopup>(
        canvas, {.size = kSize, .title = "EarnCoinsTitle", .paint = ui::kGold, .at = {0, kEarnCoinsTop - kSize.y / 2}});
    Node& panel = ui::PanelOf(popup);
    ShowPrize(panel, "ui/icon/coins", {0, 160});
    popup.detailText = ui::Label(panel, "detailText", {.at = {0, -120}, .size = {740, 190}});
    // The "0" holds the place of the amount and makes the button create the label that the next
    // line fetches.
    popup.getCoinAdsButton = ui::Button(
        panel, "getCoinAdsButton",
        {.at = {0, kButtonRow}, .anchor = ui::kBottom, .paint = ui::kGold, .icon = "ui/icon/video", .text = "0"});
    popup.valueInButtonGetCoinText = ui::LabelOf(popup.getCoinAdsButton);
    // Drops the place that the button gave its label and centres the number, so that the coin fits
    // at 110 to its right.
    popup.valueInButtonGetCoinText->node().position = {};
    ui::Image(ui::FaceOf(popup.getCoinAdsButton), "coin", "ui/icon/coin", {.at = {110, 0}, .size = {88, 88}});
    popup.closeButton = ui::CloseButton(panel);
    return &popup;
}

}  // namespace

// Stands outside the unnamed namespace, so other files can call it with a canvas of their own. It
// leaves the game untouched: the caller decides where to keep the new popup.
QuestNotificationPopup* BuildQuestion(Node& canvas) {
    // At 195 to either side, two answers of 350 leave a gap of 40 and span 740 of the panel's 880.
    constexpr Vec2 kAnswerSize{350, 150};
    auto& popup = ui::Popup<QuestNotificationPopup>(canvas, {.size = kMessageSize, .title = "Question"});
    Node& panel = ui::PanelOf(popup);
    popup.valueText = MessageText(panel, "loading/figure/honey");
    // "No" takes the place of the corner cross, so this popup has a single way to decline.
    popup.closeButton = ui::Button(panel, "closeButton",
                                   {.at = {-195, kButtonRow},
                                    .size = kAnswerSize,
                                    .anchor = ui::kBottom,
                                    .paint = ui::kRed,
                                    .icon = "ui/icon/close",
                                    .term = "No"});
    popup.okButton = ui::Button(
        panel, "okButton",
        {.at = {195, kButtonRow}, .size = kAnswerSize, .anchor = ui::kBottom, .icon = "ui/icon/tick", .term = "Yes"});
    return &popup;
}

void BuildSharedPopups(Node& root, GameManager& game) {
    Node& canvas = Canvas::Make(root, "SharedPopups", {SortingLayer::UI, kSharedPopupsOrder}).node();
    // Popups built later lie over earlier ones on this canvas, so the notification, built last,
    // covers the others when they are open together.
    BuildSettings(canvas, game);
    game.earnCoinsPopup = BuildEarnCoins(canvas);
    game.questNotificationPopup = BuildQuestion(canvas);
    game.rewardedPopup = BuildRewarded(canvas);
    game.notificationPopup = BuildNotification(canvas);
}

}  // namespace wk
