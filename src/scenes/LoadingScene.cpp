/*
 * Builds the loading screen and, once a run, the services that outlive it. The services hang from
 * the persistent node, while the screen is a canvas with drifting figures, a title that changes
 * colour and a progress bar. The builders only make nodes and hand pointers to LoadToGamePlay and
 * LoadingPanel, which hold what has to change later.
 */
#include "scenes/LoadingScene.h"

#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "foundation/loading/LoadToGamePlay.h"
#include "foundation/loading/LoadingPanel.h"
#include "foundation/services/FirebaseCrashlytics.h"
#include "foundation/services/FirebaseManager.h"
#include "foundation/services/FirebasePushEvent.h"
#include "foundation/services/FirebaseRemote.h"
#include "foundation/view/ChangeColorText.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/foundation/Drifters.h"
#include "scenes/foundation/WelcomeParty.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

/// The drifting figures meet nothing of the game scene, which loads beneath them.
constexpr LayerMask kSkyLayer = 1 << 15;

/// Figures in bubbles that drift about the sky.
Node* BuildSky(Node& canvas) {
    Node& sky = *ui::Hidden(ui::Group(canvas, "enviromentsObject"));
    // The size is tied to the list of figures: more starts than figures fail to compile, and fewer
    // leave the rest at Vec2's default.
    constexpr std::array<Vec2, kLittleFigures.size()> kStarts{
        {{-340, 720}, {20, 790}, {350, 670}, {-300, 50}, {310, 70}}};
    const auto dress = [](Node& look, std::size_t index) {
        ui::Image(look, "figure", kLittleFigures[index], {.size = {190, 190}});
        ui::Image(look, "bubble", "loading/bubble");
        // Staggers the figures: the first gets 0, the second 0.08 and the fifth 0.32.
        ui::PopIn(look, 0.08f * static_cast<float>(index));
    };
    BuildDrifters(sky, {{{-3, -0.6f}, {3, 5}}, kStarts, kSkyLayer, dress});
    return &sky;
}

// Makes the title and lets ChangeColorText colour it letter by letter, through one callback for
// each slot of the skeleton.
SkeletonAnimation* BuildTitle(Node& titleObject) {
    SkeletonAnimation* title = ui::GameTitle(titleObject, {});
    title->color = kWhite;
    auto& cycle = title->node().Add<ChangeColorText>();
    cycle.timeDelayNextChangeColor = 0.45f;
    cycle.colors = {ui::kGold.face,       ui::kGold.face,       ui::kPink.face,
                    ui::kGreen.face,      Color::Hex(0xffe58f), Color::Hex(0x4fdcc0),
                    Color::Hex(0xff9d4a), Color::Hex(0xffa8d0), Color::Hex(0xd3c2ff)};
    for (const SkeletonData::Slot& letter : title->Data().slots) {
        // The name is copied, but the title is held as a bare pointer. That holds good because the
        // component sits on the title's own node and goes with it.
        cycle.charTitles.emplace_back([title, name = letter.name](Color color) { title->SetSlotColor(name, color); });
    }
    return title;
}

/// Above the figures, where the medium rectangle does not reach.
void BuildProgress(Node& parent, LoadingPanel& panel) {
    // The bar and its value share one spot, so the text is built second to lie over the bar.
    panel.imageProgress = ui::Bar(parent, "imageProgress", {.at = {0, 130}, .size = {820, 84}}, ui::kGold);
    panel.textValue = ui::Label(parent, "textValue", {.at = {0, 130}, .style = ui::TextStyle::Outlined});
    panel.textLoading =
        ui::Label(parent, "textLoading", {.at = {0, 25}, .fontSize = 60, .style = ui::TextStyle::Outlined});
}

}  // namespace

void BuildServices() {
    // Both the loading scene and the ad test scene call this. Once a FirebaseManager exists, the
    // call returns before anything, the ad controllers included, is built twice.
    if (FirebaseManager::Find()) return;
    auto& services = ui::Holder<FirebaseManager>(Scenes::Persistent());
    services.firebaseCrashlytics = &services.node().Add<FirebaseCrashlytics>();
    services.firebasePushEvent = &services.node().Add<FirebasePushEvent>();
    services.firebaseRemote = &services.node().Add<FirebaseRemote>();
    services.firebaseRemote->remoteConfigDatas = RemoteConfigDatas::Load();
    BuildAdServices();
}

void BuildLoadingScene(Node& root) {
    BuildServices();
    ui::Holder<ScaleCameraWithScreen>(root);
    auto& loader = ui::Holder<LoadToGamePlay>(root);

    Node& canvas = Canvas::Make(root, "LoadingCanvas", {SortingLayer::Loading}).node();
    auto& panel = ui::Holder<LoadingPanel>(canvas, {.anchor = ui::kStretch});
    // The backdrop takes touches, so they do not fall through to what lies beneath the canvas.
    ui::Backdrop(panel, "loading/background", std::nullopt)->raycastTarget = true;
    // From here on the order is the drawing order: the sky behind the title, and the party and the
    // progress bar in front of both.
    loader.enviromentsObject = BuildSky(panel.node());
    loader.titleObject = ui::Group(panel, "titleObject", {.at = {0, 400}});
    loader.androidTitleLoadingSG = BuildTitle(*loader.titleObject);
    loader.animAndLoadingCG = ui::Cover(panel, "animAndLoadingCG");
    BuildWelcomeParty(*ui::Group(loader.animAndLoadingCG, "party", {.at = {0, -310}}));
    BuildProgress(*loader.animAndLoadingCG, panel);
}

}  // namespace wk
