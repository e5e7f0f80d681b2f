/*
 * Builds the gift box with its popup, the coin shop and the rating popup. Each Build function
 * creates nodes under the scene's screens, popups or managers, fills in the fields of the
 * components it adds and stores the main one on the game object. The gift popup is the exception:
 * it is reached through GiftManager. Amounts and looks are set here, while the components get
 * pointers to the parts they work with.
 */
#include "foundation/GameManager.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "progression/gift/GiftManager.h"
#include "progression/gift/GiftPopup.h"
#include "progression/leaderboard/LeaderboardCustom.h"
#include "progression/rate/RateController.h"
#include "progression/rate/RateUI.h"
#include "progression/shop/ShopUI.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/progression/Rewards.h"

namespace wk {
namespace {

constexpr int kGiftCoins = 100;
constexpr int kShopCoins = 100;
constexpr int kStars = 5;

// The caller keeps the returned popup in GiftManager, as it is not stored on the game object.
GiftPopup& BuildGiftPopup(Node& popups) {
    // High on the screen, clear of the banner that comes with it.
    auto& popup =
        ui::Popup<GiftPopup>(popups, {.size = {920, 820}, .title = "GiftTitle", .paint = ui::kPink, .at = {0, 380}});
    Node& panel = ui::PanelOf(popup);
    popup.giftItems = BuildRewardCells<GiftItem>(panel, 10);
    // BuildRewardCells fills its three cells from left to right, so the coins go to the right-hand
    // one.
    popup.giftItems.back()->valueCoin = kGiftCoins;
    ui::Label(panel, "detail", {.at = {0, 250}, .size = {760, 110}, .term = "GiftDetail", .fontSize = 48});
    popup.getAdsRewardButton = ui::Button(
        panel, "getAdsRewardButton", {.at = {0, -270}, .paint = ui::kGold, .icon = "ui/icon/video", .term = "Get"});
    popup.closeButton = ui::CloseButton(panel);
    return popup;
}

}  // namespace

void BuildGift(const GameScene& scene) {
    // Stretched over its parent, so that the anchors of the points below refer to the screen's
    // edges and not to a small box in the middle.
    auto& gift = ui::Holder<GiftManager>(scene.screens, {.anchor = ui::kStretch});
    scene.game.giftManager = &gift;
    const auto point = [&gift](const char* name, Vec2 at, Anchors anchor) {
        return ui::Group(gift, name, {.at = at, .anchor = anchor});
    };
    // The box falls between the monster and the buttons at the sides.
    gift.pointLeft1 = point("pointLeft1", {-300, 100}, ui::kTop);
    // The left and right points mirror each other at 230 and 300 from the middle. All four lie 100
    // above the top edge, out of view.
    gift.pointLeft2 = point("pointLeft2", {-230, 100}, ui::kTop);
    gift.pointRight1 = point("pointRight1", {230, 100}, ui::kTop);
    gift.pointRight2 = point("pointRight2", {300, 100}, ui::kTop);
    gift.pointAutoShowGiftPopup = point("pointAutoShowGiftPopup", {0, -200}, ui::kCentre);
    // Lies 280 below the lower edge, so a box 200 high centred here is wholly out of view.
    gift.pointBottom = point("pointBottom", {0, -280}, ui::kBottom);

    gift.giftBoxButton = ui::Hidden(ui::Tappable(gift, "giftBoxButton", {.size = {190, 200}}));
    // Sits on the button's own node, so it covers the face with its effects and picture as well.
    gift.giftBoxSCG = &gift.giftBoxButton->node().Add<StateCanvasGroup>();
    Node& face = ui::FaceOf(gift.giftBoxButton);
    gift.giftFXs = {&ui::Rays(face, {0, -10}, 320, kWhite)->node(),
                    &ui::Ambience(face, "sparkles", {ui::Sparkles({240, 240})})->node()};
    // The sway is put on the hook, 200 above the middle of the face, and the picture hangs 110
    // below it. The box so swings from a point above it instead of turning in place.
    Node* hook = ui::Group(face, "hook", {.at = {0, 200}});
    ui::Sway(hook, 8, 2.4f);
    ui::Image(hook, "box", "prize/parachute", {.at = {0, -110}});
    gift.giftPopup = &BuildGiftPopup(scene.popups);
}

void BuildShop(const GameScene& scene) {
    auto& shop = ui::Screen<ShopUI>(scene.screens, {.blocksTaps = true});
    scene.game.shopUI = &shop;
    ui::Backdrop(shop, "prize/shop", std::nullopt);
    ui::Ribbon(shop, "CoinShopTitle", {{0, 660}, {700, 0}});
    shop.scrollRect = ui::Scroll(shop, "scrollRect", {{0, -60}, {900, 1180}});
    // The content is exactly as large as the view, and the one offer of 740 x 1100 fits inside.
    // Adding a second offer means making the content taller.
    shop.scrollRect->content->size = {900, 1180};

    Image* offer = ui::Panel(shop.scrollRect->content, "offer", {.size = {740, 1100}});
    ui::Rays(offer, {0, 170}, 680);
    ui::Label(offer, "name", {.at = {0, 450}, .size = {640, 90}, .term = "CoinShopOffer", .fontSize = 66});
    ui::Bob(ui::Image(offer, "sack", "prize/sack", {.at = {0, 160}}), 10);
    // The amount goes into the field; the label that follows gets only its place and style, no
    // text.
    shop.freeRewardAdsCoin = kShopCoins;
    shop.freeRewardAdsCoinText =
        ui::Label(offer, "freeRewardAdsCoinText", {.at = {0, -130}, .fontSize = 110, .style = ui::TextStyle::Title});
    ui::Label(offer, "detail", {.at = {0, -254}, .size = {620, 110}, .term = "CoinShopDetail", .fontSize = 40});
    // Has no term or icon of its own, because two alternative faces are laid on it below: the word
    // alone, and the video icon with its word.
    shop.freeButton = ui::Button(offer, "freeButton", {.at = {0, -410}, .size = {440, 170}, .paint = ui::kGold});
    Node& face = ui::FaceOf(shop.freeButton);
    const ui::LabelOptions word{.size = {340, 110}, .term = "Free", .fontSize = 68, .style = ui::TextStyle::Outlined};
    shop.freeInFreeRewardButtonObject = &ui::Label(face, "freeInFreeRewardButtonObject", word)->node();
    // After the free one, a video pays: its icon comes before the word.
    Node* video = ui::Group(face, "adsInFreeRewardButtonObject");
    // The icon ends at -80 and the word's box starts at -75, so a wider word box has to move right
    // as well.
    ui::Image(video, "icon", "ui/icon/video", {.at = {-130, 0}, .size = {100, 100}});
    ui::Label(video, "word",
              {.at = {50, 0}, .size = {250, 110}, .term = "Get", .fontSize = 68, .style = ui::TextStyle::Outlined});
    shop.adsInFreeRewardButtonObject = video;
    shop.freeNotiIconObject = ui::Badge(shop.freeButton, "freeNotiIconObject");

    ui::CoinCounter(shop, false);
    shop.closeButton = ui::CornerButton(shop, "closeButton", ui::kBlue, "ui/icon/home");
}

void BuildRatePrompt(const GameScene& scene) {
    // These two are only created under the managers node; no pointer to them is kept here.
    ui::Holder<RateController>(scene.managers);
    ui::Holder<LeaderboardCustom>(scene.managers);
    auto& rate = ui::Popup<RateUI>(scene.popups, {.size = {900, 820}, .title = "RateTitle"});
    scene.game.rateUI = &rate;
    Node& panel = ui::PanelOf(rate);
    ui::Bob(ui::Image(panel, "figure", kLittleFigures.front(), {.at = {0, 170}}), 10, 1.2f);
    ui::Label(panel, "detail", {.at = {0, -70}, .size = {740, 130}, .term = "RateDetail"});
    for (int i = 0; i < kStars; ++i) {
        // The integer division gives 2, so the stars stand at -312, -156, 0, 156 and 312. An even
        // count would sit off centre: four stars would run from -312 to 156.
        Button* button = ui::Tappable(panel, "star", {{156 * (i - kStars / 2), -250}, ui::kTouchSize});
        auto& star = button->node().Add<StarRateUs>();
        // The faint star stays beneath the full one of the same size, so an unselected star still
        // shows its outline when imageSelected is off.
        ui::Image(ui::FaceOf(button), "empty", "ui/icon/star",
                  {.size = {140, 140}, .color = ui::kInk.WithAlpha(0.25f)});
        star.imageSelected =
            &ui::Image(ui::FaceOf(button), "imageSelected", "ui/icon/star", {.size = {140, 140}})->node();
        // Pushed from left to right, so index 0 is the leftmost star and index 4 the fifth.
        rate.starRate.push_back(&star);
    }
    // Starts hidden, below and to the right of the fifth star at (312, -250).
    rate.handHint = ui::Hidden(&ui::Image(panel, "handHint", "ui/hand", {.at = {380, -350}})->node());
    ui::Pulse(rate.handHint, -0.12f, 0.8f);
}

}  // namespace wk
