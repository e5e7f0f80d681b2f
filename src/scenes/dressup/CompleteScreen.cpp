/*
 * Builds the screen for a finished monster and fills the pointers through which CompleteUI reaches
 * its widgets. Two panels cover the whole screen, one for the score and one for the dance, each
 * with its own StateCanvasGroup. The score badge, the falling coins and the coin counter are
 * children of the screen instead, so they belong to neither panel. The stages behind it all are
 * handed over as prefabs, and none is built here.
 */
#include "dressup/complete/CompleteUI.h"
#include "foundation/GameManager.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/view/MKTUI.h"
#include "foundation/widgets/CoinUI.h"
#include "scenes/GameScene.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

// The rays sit in the score panel and the badge on the screen itself. Sharing this point centres
// one on the other, because the panel covers the screen.
constexpr Vec2 kScoreAt{0, 640};
constexpr float kMainRowY = -650;
/// Above the row of buttons, so that the cheer never lies over them while one panel fades into the other.
constexpr float kCheerY = -470;
constexpr Vec2 kSideSize{160, 164};

// At 14 coins a second for 3 seconds, about 42 coins fall. The last ones live 2.2 seconds more, so
// the effect is over after about 5.2 seconds. Directions near 270 point down, and the area is a
// line with no height.
Emitter MoneyFall() {
    return {.pictures = {"ui/icon/coin"},
            .rate = 14,
            .duration = 3,
            .life = {2.2f},
            .size = {56, 100},
            .speed = {300, 600},
            .direction = {260, 280},
            .spin = {-200, 200},
            .area = {1080, 0},
            .gravity = 500};
}

// Call this after the panels are built, so that the badge comes later among the screen's children
// than the rays behind it. The plus button and the hand are children of the badge and sway along
// with it.
void BuildScore(CompleteUI& screen) {
    Node& badge = ui::Card(screen, "scoreBadge", {.at = kScoreAt, .size = {460, 170}, .color = ui::kCream})->node();
    screen.scoreBadge = &badge;
    ui::Sway(badge, 2, 1.6f);
    screen.scoreText = ui::Label(
        badge, "scoreText",
        {.at = {0, 6}, .size = {390, 140}, .fontSize = 104, .style = ui::TextStyle::Outlined, .color = ui::kGold.face});
    // A long score stays on one line instead of breaking inside the badge.
    screen.scoreText->wraps = false;

    screen.upCoinButton =
        ui::Button(badge, "upCoinButton", {.at = {290, 0}, .paint = ui::kGold, .icon = "ui/icon/plus"});
    ui::PopIn(screen.upCoinButton);
    screen.handGuideUpCoinFX =
        &ui::Image(badge, "handGuideUpCoinFX", "ui/hand", {.at = {365, -70}, .size = {120, 120}})->node();
    ui::Pulse(screen.handGuideUpCoinFX, -0.2f, 0.5f);
}

void BuildScorePanel(CompleteUI& screen) {
    Node& panel = *ui::Cover(screen, "panelShowScoreSCG");
    screen.panelShowScoreSCG = &panel.Add<StateCanvasGroup>();
    ui::Rays(panel, kScoreAt, 760);
    ui::Bob(ui::Label(panel, "cheer",
                      {.at = {0, kCheerY},
                       .size = {960, 180},
                       .term = "CompleteCheer",
                       .fontSize = 96,
                       .style = ui::TextStyle::Title}),
            12, 0.8f);
}

// The offset points inward from whichever edge the button is anchored to. With a width of 160 and
// its centre 110 from the edge, a button leaves a margin of 30 on either side of the screen.
Button* SideButton(Node& panel, const std::string& name, Anchors side, float y, ui::Paint paint, const char* icon) {
    return ui::Button(panel, name, {{side.min.x == 0 ? 110 : -110, y}, kSideSize, side, paint, icon});
}

void BuildSideButtons(CompleteUI& screen, Node& panel) {
    screen.shareButton = SideButton(panel, "shareButton", ui::kLeft, 370, ui::kBlue, "ui/icon/share");
    Node& reward = ui::Pill(screen.shareButton, "reward", {{0, -4}, {132, 50}, ui::kBottom, ui::kInk})->node();
    ui::Image(reward, "coin", "ui/icon/coin", {.at = {-38, 0}, .size = {46, 46}});
    screen.coinGettedShareText =
        ui::Label(reward, "coinGettedShareText",
                  {.at = {20, 0}, .size = {72, 46}, .fontSize = 38, .style = ui::TextStyle::Light});

    screen.setWallpaperButton = SideButton(panel, "setWallpaperButton", ui::kLeft, 110, ui::kBlue, "ui/icon/wallpaper");
    ui::VideoTag(screen.setWallpaperButton);
    screen.otherStagesButton = SideButton(panel, "otherStagesButton", ui::kLeft, -120, ui::kGold, "home/icon/stage");
    ui::VideoTag(screen.otherStagesButton);

    screen.albumButton =
        ui::Button(panel, "albumButton", {{-125, 290}, {190, 264}, ui::kRight, ui::kViolet, "ui/icon/album"});
    // The button's own icon serves as the map. It is moved down, and a small monster view of its
    // own, separate from the main one, is added to the same face afterwards to stand on it.
    Node& map = ui::IconOf(screen.albumButton)->node();
    map.position = {0, -50};
    screen.characterManagerButtonAlbum =
        &BuildMonsterViewInUI(ui::FaceOf(screen.albumButton), "characterManagerButtonAlbum", {0, -66}, 160);
}

void BuildDancePanel(CompleteUI& screen) {
    Node& panel = *ui::Cover(screen, "panelShowDanceSCG");
    screen.panelShowDanceSCG = &panel.Add<StateCanvasGroup>();
    screen.homeButton = ui::CornerButton(panel, "homeButton", ui::kBlue, "ui/icon/home");
    BuildSideButtons(screen, panel);

    screen.replayButton =
        ui::Button(panel, "replayButton",
                   {.at = {-240, kMainRowY}, .size = {520, 190}, .icon = "ui/icon/replay", .term = "CompleteAgain"});
    screen.smashShowButton = ui::Button(panel, "smashShowButton",
                                        {.at = {275, kMainRowY},
                                         .size = {450, 190},
                                         .paint = ui::kPink,
                                         .icon = "home/icon/smash",
                                         .term = "CompleteSmash"});
    screen.smashShowIconAnimator = Wiggle(ui::IconOf(screen.smashShowButton)->node());
}

}  // namespace

void BuildCompleteScreen(const GameScene& scene) {
    auto& screen = ui::Screen<CompleteUI>(scene.screens);
    scene.game.completeUI = &screen;
    screen.bgObjectParent = ui::Cover(screen, "bgObjectParent");
    // The stage is part of this screen but needs the background layer, or it would cover the
    // monster, which stands in the world.
    screen.bgObjectParent->sorting = Sorting{SortingLayer::Background};
    screen.bgObjects = CompletionBackgrounds();
    // This is the same node as bgObjectParent, not a copy, so it can only be handed over once that
    // node exists.
    scene.game.mktUI->backgroundComplete = screen.bgObjectParent;

    // The emitter lies 60 above the top edge, so coins fall into view instead of appearing on the
    // screen.
    screen.moneyFallFX = ui::Effect(screen, "moneyFallFX", {MoneyFall()}, {.at = {0, 60}, .anchor = ui::kTop});
    BuildScorePanel(screen);
    BuildDancePanel(screen);
    BuildScore(screen);
    screen.goldObject = &ui::CoinCounter(screen)->node();
    screen.coinUpPooling = ui::GainLabels(screen, "coinUpPooling");
}

}  // namespace wk
