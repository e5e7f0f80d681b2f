#include "dressup/album/SkeletonColorCustom.h"
#include "dressup/album/StageInLandAlbum.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "scenes/album/Album.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

/// The sign hangs on the front of the stage.
constexpr Vec2 kSignAt{0, -1.05f};
constexpr Vec2 kSignSize{440, 104};
/// Where monsters dance, and count for a full stage.
constexpr Rect kDanceFloor = Rect::Around({0, 0.05f}, {3.1f, 1.3f});
/// A locked stage's open button hangs in its arch.
constexpr Vec2 kLockSignAt{0, 1.3f};
/// All of the stage's picture, from the front of its floor to the top of its crest and out to its props, so that no
/// monster stands on a locked stage, and one turned away from it stands clear of all of it.
constexpr Rect kLockBox{{-1.8f, -0.75f}, {1.8f, 2.7f}};

void BuildLock(StageInLandAlbum& stage) {
    stage.lockObject = &stage.node().AddChild("lockObject");
    stage.imageMaskLockSR = ui::Sprite(stage.lockObject, "imageMaskLockSR", "album/things/ropes");
    Node& sign = AddSign(*stage.lockObject, "sign", kLockSignAt);
    sign.sorting = kStageSignSorting;
    stage.buttonAdsUnlockSCG = &ui::Group(sign, "buttonAdsUnlockSCG")->Add<StateCanvasGroup>();
    stage.adsUnlockButton =
        ui::Button(stage.buttonAdsUnlockSCG, "adsUnlockButton",
                   {.size = {440, 170}, .paint = ui::kBlue, .icon = "ui/icon/video", .term = "OpenStage"});
}

void BuildWidgets(StageInLandAlbum& stage) {
    Node& sign = AddSign(stage.node(), "collectObject", kSignAt);
    sign.sorting = kStageSignSorting;
    stage.collectObject = &sign;

    Node* tag = ui::Group(sign, "count", {{-270, 0}});
    ui::Card(tag, "card", {.size = {150, 104}});
    stage.countMonsterText = ui::Label(tag, "countMonsterText", {.at = {0, 4}, .size = {120, 80}, .fontSize = 56});

    constexpr Vec2 kBeside{40, 0};
    stage.notiObject = &ui::Pill(sign, "notiObject", {.at = kBeside, .size = kSignSize, .color = ui::kSmoke})->node();
    ui::Label(stage.notiObject, "hint",
              {.size = {390, 90}, .term = "StageNeedsDancers", .fontSize = 46, .style = ui::TextStyle::Light});

    stage.processingObject = ui::Hidden(ui::Group(sign, "processingObject", {kBeside}));
    stage.processingImage = ui::Bar(stage.processingObject, "processingImage", {.size = {kSignSize.x, 84}}, ui::kPink);
    stage.timeProcessingText =
        ui::Label(stage.processingObject, "timeProcessingText", {.fontSize = 54, .style = ui::TextStyle::Outlined});

    stage.collectGoldButton = ui::Hidden(ui::Button(
        sign, "collectGoldButton", {.at = kBeside, .size = {kSignSize.x, 170}, .paint = ui::kGold, .term = "Claim"}));
    ui::Pulse(stage.collectGoldButton);

    Node* prize = ui::Group(sign, "prize", {{290, 30}});
    ui::Image(prize, "coin", "ui/icon/coin", {.size = {110, 110}});
    stage.coinCollectText =
        ui::Label(prize, "coinCollectText", {.at = {8, -52}, .fontSize = 48, .style = ui::TextStyle::Outlined});
}

}  // namespace

StageInLandAlbum& BuildDanceStage(Node& parent, int id, const std::string& look, Vec2 at) {
    auto& stage = ui::Holder<StageInLandAlbum>(parent, {at});
    stage.idStage = id;
    stage.boxColliderDetect = ui::Group(stage, "boxColliderDetect", {kDanceFloor.Centre(), kDanceFloor.Size()});
    stage.boxStageLock = ui::Group(stage, "boxStageLock", {kLockBox.Centre(), kLockBox.Size()});

    Node& decoration = stage.node().AddChild("skeletonAnimation");
    stage.skeletonAnimation = &decoration.Add<SkeletonAnimation>("stage", "Play");
    stage.skeletonAnimation->SetSkin(look);
    stage.skeletonColorCustom = &decoration.Add<SkeletonColorCustom>();
    // Dusk rather than black, so that a locked stage still shows what it will be.
    stage.colorLock = Color::Hex(0x6a6296);

    BuildLock(stage);
    BuildWidgets(stage);
    return stage;
}

}  // namespace wk
