/*
 * Builds the screen for sharing a picture and the one for setting it as wallpaper. Both go under
 * the scene's popups node with the same options: they run on real time, so they keep moving while
 * game time is held, and block taps to what lies beneath. Each is stored on the game object with
 * pointers to its buttons and pictures. The share screen also takes a node from the completion
 * screen, which therefore has to be built first.
 */
#include "scenes/progression/PictureScreens.h"

#include "dressup/complete/CompleteUI.h"
#include "engine/scene/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/GameManager.h"
#include "progression/share/SetWallPaperUI.h"
#include "progression/share/ShareRecordUI.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/SharedPopups.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

/// Both hold the game's time still.
constexpr ui::ScreenOptions kOverPausedGame{.time = TimeBase::Real, .blocksTaps = true};

void BuildShare(const GameScene& scene) {
    auto& screen = ui::Screen<ShareRecordUI>(scene.popups, kOverPausedGame);
    scene.game.shareRecordUI = &screen;

    // Groups the frame and the title under one node, so a single entry in objectsSetStateWhenShare
    // covers both.
    Node* viewfinder = ui::Cover(screen, "viewfinder");
    ui::Image(viewfinder, "frame", "stage/photo_frame", {.at = {0, 30}});
    ui::Ribbon(viewfinder, "ShareTitle", {.at = {0, kRewardedTitleY}, .size = {700, 0}});
    screen.objectsSetStateWhenShare = {viewfinder};

    screen.backButton = ui::CornerButton(screen, "backButton", ui::kRed, "ui/icon/close");
    screen.shareButton = ui::Button(screen, "shareButton",
                                    {.at = {0, -690}, .size = {560, 180}, .icon = "ui/icon/share", .term = "ShareNow"});
    // Hung on the share button's top right corner, so it moves with the button.
    Node& reward = ui::Pill(screen.shareButton, "reward", {{-50, 6}, {180, 76}, ui::kTopRight, ui::kInk})->node();
    ui::Pulse(reward, 0.1f);
    ui::Image(reward, "coin", "ui/icon/coin", {.at = {-50, 0}, .size = {66, 66}});
    screen.coinShareText =
        ui::Label(reward, "coinShareText", {.at = {30, 0}, .size = {96, 66}, .style = ui::TextStyle::Light});
    // Pairs this screen's reward with the node around the completion screen's share label, so both
    // notices can be handled together. completeUI and its coinGettedShareText must already be set
    // when this runs.
    screen.coinsNotiObject = {&reward, scene.game.completeUI->coinGettedShareText->node().Parent()};

    screen.imageWatermarkObject = &ui::GameTitle(screen, {.at = {0, -620}})->node();
    screen.imageWatermarkObject->SetScale(0.7f);
    screen.imageCaptureWhiteObject = ui::Hidden(&ui::Shade(screen, "imageCaptureWhiteObject", kWhite)->node());
}

void BuildWallpaper(const GameScene& scene) {
    auto& screen = ui::Screen<SetWallPaperUI>(scene.popups, kOverPausedGame);
    scene.game.setWallPaperUI = &screen;
    ui::Shade(screen, "dim", ui::kDim.WithAlpha(0.9f));

    constexpr float kPreviewHeight = 1096;
    // Gives the preview the screen's own proportions: an aspect of 9:16 makes it 616.5 wide at
    // 1096 high. The aspect is read once, while the screen is being built.
    const Vec2 preview = Vec2{Camera::Main().Aspect(), 1} * kPreviewHeight;
    // The card is 64 wider and 84 higher than the preview, which forms the phone's rim: 32 at each
    // side and, as the picture sits 4 up, 38 above and 46 below.
    const Image* phone =
        ui::Card(screen, "phone", {.at = {0, 140}, .size = preview + Vec2{64, 84}, .color = ui::kViolet.lip});
    screen.wallPaperImage = ui::Image(phone, "wallPaperImage", "", {.at = {0, 4}, .size = preview});
    ui::Ribbon(screen, "WallpaperTitle", {.at = {0, 780}, .size = {640, 0}});
    screen.backSetWallpaperButton = ui::CornerButton(screen, "backSetWallpaperButton", ui::kRed, "ui/icon/close");

    // The buttons differ only in place, paint and term. At 320 wide and 345 apart they leave gaps
    // of 25, and the row runs from -505 to 505.
    const auto choice = [&screen](const char* name, float x, ui::Paint paint, const char* term) {
        return ui::Button(screen, name,
                          {.at = {x, -620}, .size = {320, 190}, .paint = paint, .term = term, .fontSize = 54});
    };
    screen.setLockScreenButton = choice("setLockScreenButton", -345, ui::kBlue, "WallpaperLock");
    screen.setHomeScreenButton = choice("setHomeScreenButton", 0, ui::kBlue, "WallpaperHome");
    screen.setBothScreenButton = choice("setBothScreenButton", 345, ui::kGreen, "WallpaperBoth");
}

}  // namespace

void BuildPictureScreens(const GameScene& scene) {
    BuildShare(scene);
    BuildWallpaper(scene);
}

}  // namespace wk
