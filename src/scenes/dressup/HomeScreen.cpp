/*
 * Builds the home screen and fills the pointers through which HomeUI runs it. The meadow is laid
 * first, then the title, the coin counter, the corner buttons, the columns of square buttons at
 * the sides and the large buttons at the bottom. Some parts start out hidden or switched off, and
 * some of the large buttons share a place, so what the player sees depends on HomeUI.
 */
#include "dressup/home/HomeUI.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/profile/Profile.h"

namespace wk {
namespace {

constexpr float kMainRowY = -650;
constexpr float kMainHeight = 200;

void BuildMeadow(HomeUI& home) {
    Image* meadow = ui::Backdrop(home, "home/meadow");
    ui::Drift(ui::Image(meadow, "cloud", "home/cloud", {.at = {-380, 330}}), 70, 17);
    ui::Drift(ui::Image(meadow, "cloud", "home/cloud", {.at = {420, 470}, .size = {270, 130}}), 90, 23);
    ui::Drift(ui::Image(meadow, "cloud", "home/cloud", {.at = {60, 960}, .size = {330, 160}}), 160, 31);
    for (const Vec2 at : {Vec2{-400, -330}, Vec2{400, -290}}) {
        // The group carries the flight path and the picture inside it flutters, so the two kinds
        // of movement work on separate nodes. Each butterfly has its own periods, which keeps the
        // pair out of step.
        Node* flight = ui::Group(meadow, "flight", {.at = at});
        ui::Drift(flight, 110, at.x < 0 ? 9 : 12);
        ui::Bob(flight, 34, at.x < 0 ? 2.3f : 1.9f);
        Image* butterfly = ui::Image(flight, "butterfly", "home/butterfly", {.size = {70, 60}});
        ui::Pulse(butterfly, -0.25f, 0.3f);
        ui::Sway(butterfly, 18, 1.7f);
    }
}

/// One of the square buttons down either side of the monster.
Button* SideButton(HomeUI& home, const std::string& name, Anchors side, int row, ui::Paint paint, const char* icon) {
    // Rows count from the top, at 290, 100 and -90. At a height of 164 the buttons are 26 apart.
    // The sign of x keeps them inside whichever edge they are anchored to.
    const Vec2 at{side.min.x == 0 ? 110 : -110, 290 - 190 * row};
    return ui::Button(home, name, {at, {160, 164}, side, paint, icon});
}

void BuildSideButtons(HomeUI& home) {
    home.dailyMissionButton = SideButton(home, "dailyMissionButton", ui::kLeft, 1, ui::kGold, "ui/icon/missions");
    home.notiIconDailyMission = ui::Hidden(ui::Badge(home.dailyMissionButton, "notiIconDailyMission"));
    home.dailyMissionIconAnimator = Wiggle(ui::IconOf(home.dailyMissionButton)->node());
    // Unlike the talking monster's icon, this one stays still until its animator is switched on.
    home.dailyMissionIconAnimator->SetEnabled(false);

    home.shopButton = SideButton(home, "shopButton", ui::kLeft, 0, ui::kPink, "ui/icon/shop");
    home.notiIconShopObject = ui::Hidden(ui::Badge(home.shopButton, "notiIconShopObject"));
    home.oldHomeButton = SideButton(home, "oldHomeButton", ui::kRight, 1, ui::kBlue, "home/icon/village");
    home.parkButton = SideButton(home, "parkButton", ui::kRight, 2, ui::kViolet, "ui/icon/album");

    home.talkingMonsterButton =
        SideButton(home, "talkingMonsterButton", ui::kRight, 0, ui::kGold, "pet/portrait/wubble/happy");
    home.talkingMonsterIconAnimator = Wiggle(ui::IconOf(home.talkingMonsterButton)->node());
    home.lockTalkingMonsterButtonObject = &ui::Image(home.talkingMonsterButton, "lockTalkingMonsterButtonObject",
                                                     "ui/icon/lock", {{-20, 22}, {84, 84}, ui::kBottomRight})
                                               ->node();
}

// The frame holds the place, and the button rests at the frame's own centre. Any size in the
// options is overwritten, so the width has to come in as its own argument.
Button* MainButton(HomeUI& home, const std::string& name, float x, float width, ui::ButtonOptions options) {
    options.size = {width, kMainHeight};
    return ui::Button(ui::Group(home, name + "Frame", {.at = {x, kMainRowY}}), name, options);
}

void BuildMainButtons(HomeUI& home) {
    // Alone, the make button stands in the middle. Beside the battle button it belongs at -215,
    // where it covers -490 to 60 while the other covers 100 to 490: a gap of 40 and equal margins.
    // It is built in the middle, where the two would overlap.
    home.posGlanvorButtonSingle = {0, kMainRowY};
    home.posGlanvorButtonNormal = {-215, kMainRowY};
    home.makeMonsterButton =
        MainButton(home, "makeMonsterButton", 0, 550, {.icon = "home/icon/make", .term = "HomeMake"});
    home.battleMixButton = MainButton(home, "battleMixButton", 295, 390,
                                      {.paint = ui::kPink, .icon = "ui/icon/swords", .term = "HomeDuel"});
    // Has the place and the size of the make button, so one would cover the other if both were
    // shown.
    home.talkingMonsterReviewIOSButton = MainButton(home, "talkingMonsterReviewIOSButton", 0, 550,
                                                    {.icon = "pet/portrait/wubble/happy", .term = "HomePlay"});
}

}  // namespace

void BuildHomeScreen(const GameScene& scene) {
    auto& home = ui::Screen<HomeUI>(scene.screens);
    scene.game.homeUI = &home;
    BuildMeadow(home);
    ui::GameTitle(home, {.at = {0, 655}})->node().SetScale(0.86f);
    home.playmixText = ui::Label(
        home, "playmixText",
        {.at = {0, -470}, .size = {900, 70}, .term = "HomeMotto", .fontSize = 50, .style = ui::TextStyle::Outlined});

    ui::CoinCounter(home);
    home.settingButton = ui::CornerButton(home, "settingButton", ui::kBlue, "ui/icon/gear");
    home.inforButton = ui::Tappable(home, "inforButton", {{-400, -108}, {400, 144}, ui::kTopRight});
    // The badge goes on the face of a button that has no look of its own, so a tap on the badge
    // counts as a press of that button.
    home.userInfor = ui::PlayerBadge(ui::FaceOf(home.inforButton), "userInfor");
    BuildSideButtons(home);
    BuildMainButtons(home);
}

}  // namespace wk
