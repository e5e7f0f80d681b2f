/*
 * Assembles the battle HUD as a node tree and hands its parts to GameplayPvpUI as pointers,
 * callbacks and tuning values. BuildPvpBattleScreen makes the screen first, then passes it to
 * helpers that hang nodes under it and fill its fields, so the screen must exist before they run.
 * The left and right halves come from the same helpers, called with -1 and 1, which multiply x
 * offsets by that number. Health bars and flying coins are not made here: their pools receive
 * functions that build them.
 */
#include "battle/pvp/hud/BoosterPvpElementUI.h"
#include "battle/pvp/hud/CoinAnimationClaim.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/hud/HealthPvpUI.h"
#include "battle/pvp/hud/SkillPvpElementUI.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/widgets/CoinUI.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/pvp/PvpScene.h"
#include "scenes/pvp/PvpWidgets.h"

namespace wk {
namespace {

using PvpWidgets::kEnemyPaint;
using PvpWidgets::kUserPaint;

constexpr Vec2 kActionSize{190, 190};
// Lifts the 190-high buttons clear of the banner: their lower edge lies 115 - 95 = 20 above it.
constexpr float kActionRow = ui::kBannerHeight + 115;
// Distance of the tray's top edge from the bottom of the screen. The panel is 1000 high and hangs
// from that edge, so its last 150 lie below the screen.
constexpr float kTrayHeight = 850;

// Serves as the prefab of the health bar pool. One prefab covers both sides, because the bar
// carries both colours and neither is applied here.
HealthPvpUI& BuildHealthBar(Node& pool) {
    auto& bar = ui::Holder<HealthPvpUI>(pool);
    const auto block = [&bar](std::string name, Vec2 size) {
        Image* image = ui::Image(bar, std::move(name), {}, {.size = size, .color = ui::kInk});
        image->isSolid = true;
        return image;
    };
    // Thick enough that the side's colour reads in a crowd.
    ui::Pill(bar, "frame", {.size = {104, 28}, .color = ui::kInk});
    // The fill is 12 smaller than the frame both ways, which leaves a dark rim of 6 all round.
    bar.healthProcessImage = block("healthProcessImage", {92, 16});
    bar.healthProcessImage->fillMethod = FillMethod::Horizontal;
    bar.userHealthColor = kUserPaint.face;
    bar.enemyHealthColor = kEnemyPaint.face;
    return bar;
}

/// `side` is -1 for the left and 1 for the right.
void BuildHealthOfSide(GameplayPvpUI::SideViews& views, Node& bar, float side, ui::Paint paint) {
    // With side -1 the centre is at -280 and the 460-wide bar spans -510 to -50. The other side
    // mirrors it, and the 180-wide versus sign covers the gap of 100 between them.
    Node* group = ui::Group(bar, side < 0 ? "user" : "enemy", {.at = {280 * side, 0}});
    views.percentHealthOnProcessVSImage = ui::Bar(group, "health", {.size = {460, 80}}, paint);
    // Both bars drain towards the middle.
    views.percentHealthOnProcessVSImage->node().scale.x = side;
    // The text hangs from the group and not from the bar, whose x scale of -1 on the left would
    // mirror the letters.
    views.percentHealthOnProcessVSText = ui::Label(group, "percentText", {.style = ui::TextStyle::Outlined});
    views.powerOnProcessVSText =
        PvpWidgets::PowerPlate(group, "powerText", {.at = {70 * side, -84}, .size = {310, 76}}, ui::kInk);
}

// Here `side` is the edge length of the burst, not a direction. The lettering grows with it: 180
// gives a font size of 64.8, 140 gives 50.4.
void AddVersusSign(ui::Of parent, float side) {
    ui::Label(ui::Image(parent, "burst", "duel/prop/burst", {.size = {side, side}}), "versus",
              {.term = "DuelVersus", .fontSize = side * 0.36f, .style = ui::TextStyle::Outlined});
}

// Makes what skills and boosters share: a group carrying the Action component, its button, and a
// lock that starts hidden. Action must have `button` and `lockObject` members. The reference
// returned lets BuildSkill and BuildBooster add their own parts to the same node.
template <class Action>
Action& BuildAction(Node& row, std::string name, float x, ui::Paint paint, const std::string& icon) {
    auto& action = ui::Group(row, std::move(name), {.at = {x, 0}, .size = kActionSize})->Add<Action>();
    action.button = ui::Button(action, "button", {.size = kActionSize, .paint = paint, .icon = icon});
    ui::IconOf(action.button)->node().size = {150, 150};
    action.lockObject = &ui::Hidden(ui::Image(action, "lockObject", "ui/icon/lock", {.size = {100, 100}}))->node();
    return action;
}

SkillPvpElementUI* BuildSkill(Node& row, std::string name, float x, ui::Paint paint, const std::string& icon) {
    auto& skill = BuildAction<SkillPvpElementUI>(row, std::move(name), x, paint, icon);
    skill.maskCoolDownImage =
        ui::Image(skill, "maskCoolDownImage", "ui/kit/disc", {.at = {0, 6}, .size = {170, 170}, .color = ui::kSmoke});
    // A radial fill lets the smoke disc shrink like a clock hand as the cooldown runs; the amount
    // is not set here.
    skill.maskCoolDownImage->fillMethod = FillMethod::Radial;
    skill.coolDownText =
        ui::Label(skill, "coolDownText", {.at = {0, 6}, .fontSize = 50, .style = ui::TextStyle::Outlined});
    return &skill;
}

BoosterPvpElementUI* BuildBooster(Node& row, std::string name, float x, ui::Paint paint, const std::string& icon) {
    auto& booster = BuildAction<BoosterPvpElementUI>(row, std::move(name), x, paint, icon);
    // The badge is the parent of the number, so switching this one object shows or hides both.
    booster.countBoosterBGObject = &ui::Image(booster, "countBoosterBGObject", "ui/kit/disc",
                                              {.at = {-14, -12}, .size = {88, 88}, .anchor = ui::kTopRight})
                                        ->node();
    booster.countBoosterText =
        ui::Label(booster.countBoosterBGObject, "countBoosterText", {.size = {66, 60}, .fontSize = 48});
    // Keeps a count on one line even when it is wider than the 66 units of its box.
    booster.countBoosterText->wraps = false;
    booster.adsObject = ui::VideoTag(booster, "adsObject");
    return &booster;
}

/// The versus bar and the four actions, which come in as the fight starts.
void BuildFightGroup(GameplayPvpUI& screen) {
    Node* group = ui::Cover(screen, "groupBattle");
    Node& bar = *ui::Group(group, "versusBar", {.anchor = ui::kTop});
    BuildHealthOfSide(screen.user, bar, -1, kUserPaint);
    BuildHealthOfSide(screen.enemy, bar, 1, kEnemyPaint);
    AddVersusSign(bar, 180);

    Node& row = *ui::Group(group, "actions", {.at = {0, kActionRow}, .anchor = ui::kBottom});
    screen.boomSkillElementUI = BuildSkill(row, "boomSkillElementUI", -390, ui::kGold, "pvp/icon/bomb");
    screen.healthSkillElementUI = BuildSkill(row, "healthSkillElementUI", -165, ui::kGreen, "pvp/icon/heal");
    screen.rocketBoosterUI = BuildBooster(row, "rocketBoosterUI", 165, ui::kPink, "pvp/icon/rocket");
    screen.thorBoosterUI = BuildBooster(row, "thorBoosterUI", 390, ui::kViolet, "pvp/icon/lightning");

    // The animator sits on the screen and not on the group, since its clips switch the group
    // itself off and on.
    screen.groupBattleAnimator = &screen.node().Add<Animator>();
    auto& clips = screen.groupBattleAnimator->clips;
    // The two clip names differ by one short word but do opposite things: this one switches the
    // whole group off at time 0, the next switches it on.
    clips["PrepareBattle"].tracks = {{group, Property::Active, {{0, 0}}}};
    // The actions appear at once with the group, while the versus bar drops from 200 above the top
    // edge to 100 below it between 0.5 and 0.9. The bar is built without an offset, so its resting
    // place comes from the last key here.
    clips["PrepareToBattle"].tracks = {{group, Property::Active, {{0, 1}}},
                                       {&bar, Property::Y, {{0.5f, 200}, {0.9f, -100, Ease::OutBack}}}};
}

// Builds one cell of the monster list. The visuals hang from the button's face rather than from
// the cell, so they belong to what the player presses.
MonsterCell& BuildCell(Node& row, ControllEndhancedListCharacterPvp& list) {
    auto& cell = ui::Holder<CharacterRowCellView>(row, {.size = PvpWidgets::kCellSize});
    // A plain pointer back to the owning list, which therefore has to live as long as its cells.
    cell.list = &list;
    cell.button = ui::Tappable(cell, "button", {.size = PvpWidgets::kCellSize});
    Node& face = ui::FaceOf(cell.button);
    ui::Card(face, "card", {.anchor = ui::kStretch});
    // Stretched over the same area as the card, so it tints the whole cell while active. Neither
    // this nor the tick is hidden here.
    cell.bgSelected = &ui::Card(face, "bgSelected", {.anchor = ui::kStretch, .color = Color::Hex(0xb8f5b8)})->node();
    PvpWidgets::AddPortrait(cell, face);
    cell.tickSelected =
        &ui::Image(face, "tickSelected", "ui/kit/disc", {.at = {76, 76}, .size = {72, 72}, .color = ui::kGreen.face})
             ->node();
    ui::Image(cell.tickSelected, "tick", "ui/icon/tick", {.size = {50, 50}});
    return cell;
}

// Fills the fields of SideViews that belong to the tray phase; BuildHealthOfSide fills the others,
// so the two can run in either order on the same views.
void BuildPowerOfSide(GameplayPvpUI::SideViews& views, Node& strip, float side, ui::Paint paint, std::string term) {
    views.powerObject = ui::Group(strip, side < 0 ? "powerUserObject" : "powerEnemyObject", {.at = {270 * side, 0}});
    ui::Pill(views.powerObject, "rim", {.size = {376, 104}, .color = ui::kInk});
    views.powerText = PvpWidgets::PowerPlate(views.powerObject, "powerText", {.size = {360, 88}}, paint.face);

    Node* bubble =
        &ui::Card(views.powerObject, "message", {.at = {0, 180}, .size = {490, 190}, .color = ui::kCream})->node();
    ui::Image(bubble, "tail", "pvp/prop/tail", {.at = {0, -6}, .anchor = ui::kBottom});
    ui::Label(bubble, "text", {.at = {0, 6}, .size = {430, 140}, .term = std::move(term), .fontSize = 46});
    ui::PopIn(bubble);
    // The bubble starts hidden, and messageObject is the handle for showing it. Its tail and text
    // are children and follow along.
    views.messageObject = ui::Hidden(bubble);
}

void BuildTray(GameplayPvpUI& screen) {
    // An empty marker below the screen. With bottomObject at this height, the 104-high power
    // plates end at -90 + 52 = -38 and the versus sign at -90 + 70 = -20, both out of sight; a
    // marker at 0 would leave their upper halves showing.
    screen.posBottomMoveToHideObject =
        ui::Group(screen, "posBottomMoveToHideObject", {.at = {0, -90}, .anchor = ui::kBottom});
    screen.bottomObject = ui::Group(screen, "bottomObject", {.at = {0, kTrayHeight}, .anchor = ui::kBottom});
    Node& tray = *ui::Group(screen.bottomObject, "tray");
    // This group covers the tray alone. The power plates and the versus sign are siblings of the
    // tray under bottomObject, so they move with it but keep their own look when the tray's state
    // changes.
    screen.bottomIngorePowerSCG = &tray.Add<StateCanvasGroup>();
    ui::Panel(tray, "panel", {.at = {0, -500}, .size = {1060, 1000}});

    auto& list = ui::Holder<ControllEndhancedListCharacterPvp>(tray, {.at = {0, -306}});
    // The capture refers to the list component itself, not to the local name, so the callback
    // stays valid after this function returns for as long as the component lives. The return type
    // is spelled out because a deduced one would drop the reference.
    PvpWidgets::AddScroller(list, [&list](Node& row) -> MonsterCell& { return BuildCell(row, list); });
    screen.controllEndhanced = &list;
    screen.itemsObject = &list.node();

    // Spans -480 to -120, and the fight button -80 to 480. Both get a canvas group of their own,
    // so one can change state without the other.
    screen.autoSelectButton = ui::Button(
        tray, "autoSelectButton",
        {.at = {-300, -628}, .size = {360, 136}, .paint = ui::kBlue, .icon = "ui/icon/star", .term = "PvpAutoSelect"});
    screen.autoSelectButtonSCG = &screen.autoSelectButton->node().Add<StateCanvasGroup>();
    screen.fightButton = ui::Button(
        tray, "fightButton", {.at = {200, -628}, .size = {560, 136}, .icon = "ui/icon/swords", .term = "PvpFight"});
    screen.fightButtonSCG = &screen.fightButton->node().Add<StateCanvasGroup>();

    AddVersusSign(screen.bottomObject, 140);
    BuildPowerOfSide(screen.user, *screen.bottomObject, -1, kUserPaint, "PvpYourPower");
    BuildPowerOfSide(screen.enemy, *screen.bottomObject, 1, kEnemyPaint, "PvpRivalPower");
}

void BuildCoins(GameplayPvpUI& screen) {
    constexpr float kOut = -260;
    constexpr float kIn = 225;
    CoinUI* counter = ui::CoinCounter(screen, false, {.at = {kIn, -310}, .anchor = ui::kTopLeft});
    // Stands at x 91, towards the left end of the counter. It hangs from the screen and not from
    // the counter, so it keeps its place while the counter slides between -260 and 225.
    screen.coinPoint = ui::Group(screen, "coinPoint", {.at = {kIn - 134, -310}, .anchor = ui::kTopLeft});
    screen.coinAnimator = ui::SlideInAndOut(counter, Property::X, kOut);

    auto& coins = ui::Holder<CoinAnimationClaim>(screen);
    coins.radius = 260;
    coins.explosionDuration = 0.3f;
    coins.delayShowDuration = 0.35f;
    coins.moveToTargetDuration = 0.5f;
    coins.coinPooling = &coins.node().Add<GameobjectPooling>();
    // Makes a single coin under the pool's node. The explicit reference type matters here too: the
    // pool needs the node in the tree, not a copy.
    coins.coinPooling->prefab = [](Node& pool) -> Node& { return ui::Image(pool, "coin", "ui/icon/coin")->node(); };
    screen.coinAnimationClaim = &coins;
}

}  // namespace

// Returns a reference to a component that lives in the tree under `screens`, so the caller has
// nothing to free.
GameplayPvpUI& BuildPvpBattleScreen(Node& screens) {
    auto& screen = ui::Screen<GameplayPvpUI>(screens);
    screen.coinWin = 100;
    screen.coinLose = 20;
    screen.healthPvpUIPooling = &ui::Holder<HealthPvpUIPooling>(screen);
    // Passed as a function and not called, so no bar exists until the pool asks for one.
    screen.healthPvpUIPooling->prefab = BuildHealthBar;
    // Over the units, under the effects and the clouds.
    screen.healthPvpUIPooling->node().sorting = Sorting{SortingLayer::Foreground};
    BuildFightGroup(screen);
    BuildTray(screen);
    BuildCoins(screen);
    return screen;
}

}  // namespace wk
