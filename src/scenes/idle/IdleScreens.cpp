/*
 * Builds the three screens that open from the idle home: the monster chooser, the offline reward
 * and the leaderboard. The chooser and the leaderboard hand their lists a builder to call for
 * cells, so the cells made here are templates whose pictures and numbers are filled in later. The
 * leaderboard uses one row builder both for its scrolling list and for the player's fixed row, and
 * one set of medal colours for rows and podium. Pointers to the parts are stored in each screen's
 * component, while the node tree holds the parts themselves.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "progression/idle/ChooseMonsterMainUI.h"
#include "progression/idle/OfflineRewardPopup.h"
#include "progression/leaderboard/LeaderboardHomeIdleUI.h"
#include "scenes/idle/Idle.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

using enum ui::TextStyle;

// In order of place, the winner's first. The length also sets how many medals a row has and how
// many podium steps are built, so bgTops, top123InLeaderboards and kStepX must have room for as
// many.
constexpr std::array kMedalColors{ui::kGold.face, Color::Hex(0xd6def0), Color::Hex(0xf0a368)};

ElementChooseMonsterMain& BuildMonsterCell(Node& parent) {
    auto& cell = ui::Holder<ElementChooseMonsterMain>(parent);
    cell.selectButton = ui::Tappable(cell, "selectButton", {.size = {300, 320}});
    Node& face = ui::FaceOf(cell.selectButton);
    // The plain and the chosen card fill the same space, with the chosen one above. The icon and
    // the label come after both, so they stay visible whichever card is shown.
    cell.bgUnChoose = &ui::Card(face, "bgUnChoose", {.anchor = ui::kStretch})->node();
    cell.bgChoosed = &ui::Card(face, "bgChoosed", {.anchor = ui::kStretch, .color = Color::Hex(0xd8ffd6)})->node();
    ui::FocusFrame(cell.bgChoosed, "frame");
    cell.icon = ui::Image(face, "icon", {}, {.at = {0, 36}, .size = {220, 220}});
    cell.dollaUpOneSecondText =
        ui::Label(face, "dollaUpOneSecondText", {.at = {0, -104}, .size = {260, 60}, .sprite = kDollaIcon});
    return cell;
}

// Writes its two labels into whichever fields the caller passes, so one function serves both
// currencies. `rate` comes before `amount` and both have the same type, so swapped arguments would
// compile and put the figures in each other's place.
void BuildEarnings(Node& panel, float x, const char* currency, Text*& rate, Text*& amount) {
    Image* card = ui::Card(panel, "earnings", {.at = {x, -10}, .size = {340, 340}});
    amount = ui::Label(card, "amount", {.at = {0, 44}, .size = {300, 220}, .fontSize = 92, .sprite = currency});
    Image* pill = ui::Pill(card, "pill", {.at = {0, -108}, .size = {296, 64}, .color = ui::kSand});
    rate = ui::Label(pill, "rate", {.size = {270, 56}, .fontSize = 38, .sprite = currency});
}

PlayerInforLeaderboardIdleCellView& BuildRow(Node& parent, Vec2 at = {}) {
    auto& row = ui::Holder<PlayerInforLeaderboardIdleCellView>(parent, {at});
    row.bgCellImage = ui::Image(row, "bgCellImage", "pvp/prop/row", {.size = {840, 120}});
    // Only loaded here, not shown: the row keeps this second background at hand beside the one it
    // starts with.
    row.playerSprite = Pictures::Get("pvp/prop/userRow");
    for (std::size_t place = 0; place < kMedalColors.size(); ++place) {
        // The medals lie on one spot, where the index number also goes. The number is added after
        // them so that it is readable on top.
        row.bgTops[place] =
            &ui::Image(row, "medal", "ui/kit/disc", {{-340, 2}, {88, 88}, {}, kMedalColors[place]})->node();
    }
    row.indexText = ui::Label(row, "indexText", {.at = {-340, 2}, .size = {130, 70}, .fontSize = 46});
    row.flagImage = ui::Image(row, "flagImage", {}, {.at = {-216, 2}, .size = {90, 70}});
    row.namePlayerText =
        ui::Label(row, "namePlayerText", {.at = {-10, 2}, .size = {290, 70}, .fontSize = 44, .align = Align::Left});
    row.namePlayerText->wraps = false;
    // The name has the room from x -155 to 135, and the currency icon starts at 148. A long name
    // is cut with an ellipsis instead of wrapping or running into the icon.
    row.namePlayerText->ellipsizes = true;
    ui::Image(row, "dolla", kDollaIcon, {.at = {180, 2}, .size = {64, 64}});
    row.moneyText =
        ui::Label(row, "moneyText", {.at = {308, 2}, .size = {180, 70}, .fontSize = 44, .align = Align::Right});
    return row;
}

// `place` counts from 0 and must be below 3, since it indexes the arrays without a check.
TopInLeaderboard* BuildPodiumPlace(Node& panel, std::size_t place) {
    constexpr float kFloor = 240;
    constexpr std::array kStepX{0, -276, 276};
    const float height = 230 - 36.0f * static_cast<float>(place);
    // Adding half the height stands the steps on one floor: heights 230, 194 and 158 give middles
    // at 355, 337 and 319, and bottoms at 240 for all. The winner is in the middle, the second on
    // the left and the third on the right.
    auto& top = ui::Holder<TopInLeaderboard>(panel, {{kStepX[place], kFloor + height / 2}, {268, height}});
    ui::Card(top, "step", {.anchor = ui::kStretch, .color = kMedalColors[place]});
    top.flagImage = ui::Image(top, "flagImage", {}, {{0, 48}, {130, 100}, ui::kTop});
    if (place == 0) ui::Sway(ui::Image(top.flagImage, "crown", "ui/icon/crown", {{0, 30}, {90, 90}, ui::kTop}));
    top.numberTopText =
        ui::Label(top, "numberTopText", {.at = {0, -48}, .anchor = ui::kTop, .fontSize = 68, .style = Outlined});
    top.moneyText =
        ui::Label(top, "moneyText", {.at = {0, 46}, .size = {230, 56}, .anchor = ui::kBottom, .fontSize = 44});
    return &top;
}

}  // namespace

ChooseMonsterMainUI& BuildMonsterChooser(Node& screens, Node& background) {
    auto& chooser = ui::Screen<ChooseMonsterMainUI>(screens);
    chooser.bgHomeObject = &background;
    // A tall screen shows all of the picture, and so leaves no room to lift it.
    const float room = (background.Child(0).size.y - screens.size.y) / 2;
    // The lift is at most 140 and at most the spare picture on one side. A picture 200 taller than
    // the screen gives 100, and one 400 taller gives 140 rather than 200.
    chooser.positionBgHomeInChoose = {0, std::min(140.0f, room)};

    // The monster is raised by the same lift as the background, so it keeps its footing in the
    // picture on screens of different heights.
    Node* stand = ui::Group(chooser, "skeletonGraphic", {.at = chooser.positionBgHomeInChoose + Vec2{0, -330}});
    stand->SetScale(0.68f);
    chooser.skeletonGraphic = &stand->Add<SkeletonAnimation>();
    ui::Ribbon(chooser, "IdlePals", {{0, -130}, {660, 0}, ui::kTop});
    chooser.nameMonsterText =
        ui::Label(chooser, "nameMonsterText", {.at = {0, 690}, .size = {800, 130}, .fontSize = 100, .style = Title});
    chooser.dollaUpOnSecondText =
        ui::Label(chooser, "dollaUpOnSecondText",
                  {.at = {0, 580}, .size = {600, 80}, .fontSize = 60, .style = Outlined, .sprite = kDollaIcon});
    chooser.closeButton = ui::CornerButton(chooser, "closeButton", ui::kBlue, "ui/icon/home");

    Image* tray = ui::Panel(chooser, "tray", {.at = {0, -570}, .size = {780, 430}});
    // The cell size repeats that of the button in BuildMonsterCell, so the two must change
    // together.
    chooser.cellParent =
        ui::Grid(ui::Group(tray, "cells", {.at = {0, 10}}), {.cell = {300, 320}, .columns = 0, .spacing = {40, 0}});
    chooser.cellPrefab = BuildMonsterCell;
    return chooser;
}

/// The coins hop out of their card and fall back within the panel: a narrower, gentler burst than the kit's, and
/// clipped to the panel in case one strays.
void BuildCoinBurst(Node& panel, Vec2 at) {
    // The clipping is done by a separate group that fills the panel. Clipping the panel itself
    // would also cut off whatever stands out over its edge.
    Node* inside = ui::Group(panel, "coinsInside", {.anchor = ui::kStretch});
    inside->clipsChildren = true;
    Emitter coins = ui::CoinBurst();
    coins.speed = {450, 750};
    // 18 degrees to either side of straight up.
    coins.direction = {72, 108};
    coins.life = {0.6f, 0.9f};
    ui::Ambience(inside, "coins", {coins}, {.at = at});
}

OfflineRewardPopup& BuildOfflineReward(Node& popups) {
    auto& popup = ui::Popup<OfflineRewardPopup>(popups, {.size = {880, 1020}, .title = "IdleWelcomeBack"});
    Node& panel = ui::PanelOf(popup);
    ui::Label(panel, "away", {.at = {0, 370}, .size = {740, 64}, .term = "IdleAwayFor"});
    popup.timeOfflineText =
        ui::Label(panel, "timeOfflineText", {.at = {0, 262}, .size = {740, 130}, .fontSize = 96, .style = Title});
    BuildEarnings(panel, -190, kDollaIcon, popup.dollaInforText, popup.dollaValueGettedText);
    BuildEarnings(panel, 190, "ui/icon/coin", popup.coinInforText, popup.coinValueGettedText);
    // Aimed at the amount in the right-hand coin card. It comes after the cards and before the
    // buttons, so the coins fly over the former and behind the latter.
    BuildCoinBurst(panel, {190, 40});
    popup.detailValueGettedText =
        ui::Label(panel, "detailValueGettedText", {.at = {0, -228}, .size = {740, 56}, .fontSize = 40});
    popup.claimButton = ui::Button(panel, "claimButton", {.at = {-190, -370}, .size = {340, 150}, .term = "Claim"});
    popup.claimX2RewardButton =
        ui::Button(panel, "claimX2RewardButton",
                   {.at = {190, -370}, .size = {340, 150}, .paint = ui::kGold, .icon = "ui/icon/video", .text = "x2"});
    return popup;
}

LeaderboardHomeIdleUI& BuildLeaderboard(Node& popups) {
    auto& board =
        ui::Popup<LeaderboardHomeIdleUI>(popups, {.size = {960, 1500}, .title = "IdleRichest", .at = {0, 20}});
    Node& panel = ui::PanelOf(board);
    board.backButton = ui::CloseButton(panel, "backButton");
    for (std::size_t place = 0; place < kMedalColors.size(); ++place)
        board.top123InLeaderboards[place] = BuildPodiumPlace(panel, place);

    // The well's top is at -170 + 395 = 225, a little below the podium's floor at 240.
    Image* well = ui::Pill(panel, "well", {.at = {0, -170}, .size = {880, 790}, .color = ui::kSand});
    auto& rows = well->node().Add<ControllEndhancedListLeaderboard>();
    board.controllEndhancedList = &rows;
    // The list is 768 high, room for six steps of 128. A row is 120 tall, so 8 pixels are left
    // between rows.
    rows.scroller = ui::List(well, "scroller", {.size = {880, 768}}, 128);
    // The list wants a Node, while BuildRow returns the row's component and has a second
    // parameter, so a lambda adapts it.
    rows.scroller->cellPrefab = [](Node& parent) -> Node& { return BuildRow(parent).node(); };
    // Outside the scroller, so the player's own row stays in sight wherever the list is. Its top
    // at -582 clears the well's bottom at -565.
    board.playerInforCellView = &BuildRow(panel, {0, -642});
    return board;
}

}  // namespace wk
