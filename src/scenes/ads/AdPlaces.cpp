/*
 * Builds the places in the game scene where ads appear: a native panel along the bottom and a spot
 * for the audio logo on each of four screens. The panel gets a canvas of its own, one step above
 * the shared popups, and is handed to NativeAdsManager. The logo's spots are registered with
 * PlayOnController, which BuildAdServices must have created by then. The screens are read through
 * the game manager and TalkingManager, so the modes have to be built first.
 */
#include "ads/audio/PlayOnController.h"
#include "ads/display/NativeAdsManager.h"
#include "ads/display/NativeAdsPanel.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashUI.h"
#include "data/InformationProject.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/ads/AdWidgets.h"
#include "scenes/foundation/Overlays.h"
#include "scenes/kit/Kit.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"

namespace wk {

namespace {

// Used for the spots made here, at Home and Glanvor. Smash and Talking bring their own.
constexpr Vec2 kLogoSize{150, 150};

// Returns a node in either case, so loadingObject is set even without native units. Then it is
// just an empty cover, and uIShinyFX is not assigned.
Node* BuildPlaceholder(NativeAdsPanel& panel) {
    Node* placeholder = ui::Cover(panel, "loadingObject");
    // A project without native units has nothing to wait for.
    if (Project().IdNativeAds().empty()) return placeholder;
    ui::Panel(placeholder, "board", {.anchor = ui::kStretch});
    Text* label = ui::Label(placeholder, "label", {.size = {600, 70}, .term = "Loading", .color = ui::kGrey.lip});
    panel.uIShinyFX = ui::Twinkle(label);
    return placeholder;
}

// Builds the panel with two faces, a placeholder and the loaded ad, and fills the panel's fields
// with the parts an ad has to supply.
NativeAdsPanel* BuildBottomPanel(Node& canvas) {
    auto& panel = ui::Holder<NativeAdsPanel>(
        canvas, {.at = {0, ui::kBannerHeight / 2}, .size = {1070, ui::kBannerHeight}, .anchor = ui::kBottom});
    panel.loadingObject = BuildPlaceholder(panel);
    // Starts hidden while the placeholder does not, so a panel that is switched on before its ad
    // has come shows the placeholder.
    Node& board = ui::Hidden(ui::Panel(panel, "loadedObject", {.anchor = ui::kStretch}))->node();
    panel.loadedObject = &board;
    panel.iconNativeAdsImage = ui::Image(board, "iconNativeAdsImage", "", {.at = {-445, 4}, .size = {104, 104}});
    panel.nameNativeAdsText = ui::Label(board, "nameNativeAdsText",
                                        {.at = {-180, 28}, .size = {390, 48}, .fontSize = 42, .align = Align::Left});
    panel.detailNativeAdsText = ui::Label(board, "detailNativeAdsText",
                                          {.at = {-85, -20}, .size = {580, 46}, .fontSize = 26, .align = Align::Left});
    ui::AdTag(board, {.at = {-478, 46}, .size = {64, 36}});
    panel.rateStarImage = ui::Image(board, "rateStarImage", "ui/rating", {.at = {115, 28}, .size = {180, 36}});
    // Horizontal filling lets the row of stars be cut off at part of its width, to match a rating.
    panel.rateStarImage->fillMethod = FillMethod::Horizontal;
    panel.imageNativeAdsImage = ui::Image(board, "imageNativeAdsImage", "", {.at = {260, 4}, .size = {88, 88}});
    panel.settingButtonText =
        ui::LabelOf(ui::Button(board, "actionButton", {.at = {410, 4}, .size = {190, 96}, .term = "AdAction"}));
    // The panel as a whole starts hidden too, apart from the state of its two faces.
    return ui::Hidden(&panel);
}

void BuildLogoAnchors(const GameManager& game) {
    using enum PlayOnController::OpenOn;
    const auto corner = [](UIBase& screen, Vec2 at, Anchors anchor) {
        return ui::Group(screen, "audioAdsRectTransform", {at, kLogoSize, anchor});
    };
    PlayOnController& audioAds = PlayOnController::Instance();
    // At home the title and the side buttons stand about the middle, whatever the screen's height, so the logo goes
    // there too: under the left column, clear of both.
    audioAds.SetAnchor(Home, *game.homeUI, *corner(*game.homeUI, {110, -100}, ui::kLeft));
    audioAds.SetAnchor(Glanvor, *game.gameplayUI, *corner(*game.gameplayUI, {110, -420}, ui::kTopLeft));
    // This spot and the pet's below were made by their modes' builders. Both pointers are
    // dereferenced here, so they must be set.
    audioAds.SetAnchor(Smash, *game.smashManager->smashUI, *game.smashManager->audioAdsRectTransform);
    const TalkingManager& pet = TalkingManager::Instance();
    audioAds.SetAnchor(Talking, *pet.talkingUI, *pet.audioAdsRectTransform);
}

}  // namespace

void BuildAdPlaces(const GameScene& scene) {
    // Hangs beside the screens' canvas, not inside it, and so is sorted against the other canvases
    // by its own order.
    Node& canvas =
        Canvas::Make(*scene.screens.Parent(), "NativeAds", {SortingLayer::UI, kSharedPopupsOrder + 1}).node();
    auto& manager = ui::Holder<NativeAdsManager>(scene.managers);
    manager.bottomNativeAdsPanel = BuildBottomPanel(canvas);
    // The list repeats the panel held in the field above; a further panel would have to be added
    // here as well.
    manager.nativeAdsPanels = {manager.bottomNativeAdsPanel};
    BuildLogoAnchors(scene.game);
}

}  // namespace wk
