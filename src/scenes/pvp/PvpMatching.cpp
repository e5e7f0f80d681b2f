/*
 * Lays out the screen that pairs the player with a rival: one card above, one below, and a versus
 * sign between them. Both cards come from one helper that mirrors its contents, and their
 * pictures, names and power are left blank for PlayerDataShowMatching. A mystery figure and a
 * search indicator occupy the rival's half.
 */
#include "battle/pvp/matching/MatchingPvpUI.h"
#include "battle/pvp/matching/PlayerDataShowMatching.h"
#include "dressup/monster/CharacterManager.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/pvp/PvpScene.h"
#include "scenes/pvp/PvpWidgets.h"

namespace wk {
namespace {

/// `side` is where the monster stands: -1 on the left, 1 on the right.
PlayerDataShowMatching* BuildCard(Node& screen, std::string name, float y, float side, ui::Paint paint) {
    auto& card = ui::Group(screen, std::move(name), {.at = {0, y}})->Add<PlayerDataShowMatching>();
    ui::PopIn(card);
    // Monster and panel take opposite sides: for -1 the feet are at x -270 and the panel at 255,
    // for 1 at 270 and -255.
    const Vec2 feet{270 * side, -270};
    ui::Image(card, "shadow", "duel/prop/spot", {.at = feet});
    card.characterManager = &BuildMonsterViewInUI(card.node(), "characterManager", feet, 560);

    Image* panel = ui::Panel(card, "panel", {.at = {-255 * side, -20}, .size = {460, 400}});
    card.avatarImage = ui::Image(panel, "avatarImage", {}, {.at = {0, 170}, .size = {210, 210}});
    card.flagImage = ui::Image(panel, "flagImage", {}, {.at = {104, 104}, .size = {104, 80}, .rotation = -8});
    card.nameText = ui::Label(panel, "nameText", {.at = {0, 4}, .size = {390, 90}, .fontSize = 68});
    // Together with the ellipsis this holds a long name to one line of 390, cutting its end
    // instead of running into the power plate.
    card.nameText->wraps = false;
    card.nameText->ellipsizes = true;
    Image* plate = ui::Pill(panel, "power", {.at = {0, -104}, .size = {350, 96}, .color = paint.face});
    ui::Image(plate, "sign", "ui/icon/swords", {.at = {-116, 0}, .size = {84, 84}});
    card.powerText = ui::Label(plate, "powerText",
                               {.at = {40, 0}, .size = {220, 84}, .fontSize = 62, .style = ui::TextStyle::Outlined});
    return &card;
}

}  // namespace

MatchingPvpUI& BuildPvpMatching(Node& screens) {
    auto& screen = ui::Screen<MatchingPvpUI>(screens, {.blocksTaps = true});
    ui::Backdrop(screen, "duel/versus", std::nullopt);
    screen.userPlayerDataShowMatching =
        BuildCard(screen.node(), "userPlayerDataShowMatching", 490, -1, PvpWidgets::kUserPaint);
    screen.enemyPlayerDataShowMatching =
        BuildCard(screen.node(), "enemyPlayerDataShowMatching", -470, 1, PvpWidgets::kEnemyPaint);

    // A child of the screen and not of the rival's card, so it can be shown while that card is
    // hidden. The search indicator below is placed the same way.
    screen.unknownEnemyObject =
        &ui::Image(screen, "unknownEnemyObject", "duel/prop/mystery", {.at = {0, -310}, .size = {260, 350}})->node();
    ui::Sway(screen.unknownEnemyObject, 5, 1.4f);
    screen.loadingFindEnemy = ui::RivalSearch(screen, {.at = {0, -650}});

    // At y 20, close to the midpoint of the two cards at 490 and -470.
    Image* burst = ui::Image(screen, "burst", "duel/prop/burst", {.at = {0, 20}, .size = {300, 300}});
    ui::Label(burst, "versus", {.term = "DuelVersus", .fontSize = 116, .style = ui::TextStyle::Outlined});
    ui::Pulse(burst);
    return screen;
}

}  // namespace wk
