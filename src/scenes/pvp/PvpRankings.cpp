/*
 * Builds two screens around one kind of ranking list: a ranking screen with a podium for the first
 * three, and a climb screen with a single row of its own. BuildRow makes a row and BuildList hands
 * it to a scroller as the cell prefab, so both lists look alike. The builders only lay nodes out
 * and store pointers on the screen components, which work with those pointers later.
 */
#include "battle/pvp/league/ControllEndhancedListRanking.h"
#include "battle/pvp/league/PlayerInforCellViewPvp.h"
#include "battle/pvp/league/RankCompletePvp.h"
#include "battle/pvp/league/RankPvpUI.h"
#include "scenes/kit/Kit.h"
#include "scenes/pvp/PvpScene.h"

namespace wk {
namespace {

// A row is 136 tall on a pitch of 144, which leaves a gap of 8 between neighbours.
constexpr Vec2 kRowSize{880, 136};
constexpr float kRowPitch = 144;

// Used both as the scroller's cell and for the loose row of BuildPvpClimb. The row keeps two
// background pictures, so its look can change without another lookup.
PlayerInforCellViewPvp& BuildRow(Node& parent) {
    auto& row = ui::Holder<PlayerInforCellViewPvp>(parent, {.size = kRowSize});
    row.otherSprite = Pictures::Get("pvp/prop/row");
    row.userSprite = Pictures::Get("pvp/prop/userRow");
    row.bgCellImage = ui::Image(row, "bgCellImage", {}, {.anchor = ui::kStretch});
    row.indexText = ui::Label(row, "indexText", {.at = {-352, 6}, .size = {124, 80}, .color = ui::kViolet.lip});
    row.flagImage = ui::Image(row, "flagImage", {}, {.at = {-232, 6}, .size = {100, 78}});
    row.namePlayerText =
        ui::Label(row, "namePlayerText", {.at = {10, 6}, .size = {350, 80}, .fontSize = 46, .align = Align::Left});
    row.totalCupText =
        ui::Label(row, "totalCupText", {.at = {264, 6}, .size = {150, 80}, .fontSize = 48, .align = Align::Right});
    // One line each: a name wider than its 350 ends in an ellipsis, where wrapping would spill it
    // out of the row.
    for (Text* text : {row.indexText, row.namePlayerText, row.totalCupText}) text->wraps = false;
    row.namePlayerText->ellipsizes = true;
    ui::Image(row, "cup", "ui/icon/cup", {.at = {382, 6}, .size = {76, 76}});
    return row;
}

// `rowsInSight` may be a fraction: 6.3 rows give a view 907.2 tall, so a slice of a seventh row
// shows that the list goes on. With 6 the view is 864 tall and ends on a whole row.
ControllEndhancedListRanking* BuildList(Node& screen, float y, float rowsInSight) {
    const Vec2 view{kRowSize.x + 20, kRowPitch * rowsInSight};
    auto& list = ui::Holder<ControllEndhancedListRanking>(screen, {.at = {0, y}});
    ui::Panel(list, "panel", {.at = {0, -4}, .size = view + Vec2{90, 96}});
    ui::Pill(list, "hollow", {.size = view + Vec2{16, 16}, .color = ui::kSand});
    list.scroller = ui::List(list, "scroller", {.size = view}, kRowPitch);
    // Captures nothing, so the scroller can call it long after this function has returned.
    list.scroller->cellPrefab = [](Node& content) -> Node& { return BuildRow(content).node(); };
    return &list;
}

// `top` is where the step's upper edge lies: the step is 380 tall and centred 190 below the
// group's origin. The portrait, flag and medal stand above that edge, the name and cups on the
// step's face.
RankPvpUI::PodiumPlace BuildPodiumPlace(Node& screen, int rank, Vec2 top, Color color) {
    RankPvpUI::PodiumPlace place{.object = ui::Group(screen, "top" + std::to_string(rank), {.at = top})};
    ui::Card(place.object, "step", {.at = {0, -190}, .size = {316, 380}, .color = color});
    place.avatarImage = ui::Image(place.object, "avatarImage", {}, {.at = {0, 84}, .size = {192, 192}});
    if (rank == 1) ui::Sway(ui::Image(place.object, "crown", "ui/icon/crown", {.at = {0, 200}}));
    place.flagImage = ui::Image(place.object, "flagImage", {}, {.at = {84, 20}, .size = {90, 70}, .rotation = -8});
    ui::Label(ui::Image(place.object, "medal", "ui/kit/disc", {.at = {-84, 20}, .size = {84, 84}, .color = color}),
              "rank", {.text = std::to_string(rank)});
    place.nameText = ui::Label(place.object, "nameText", {.at = {0, -58}, .size = {280, 60}, .fontSize = 42});
    place.nameText->wraps = false;
    place.nameText->ellipsizes = true;
    ui::Image(place.object, "cup", "ui/icon/cup", {.at = {-92, -120}, .size = {64, 64}});
    place.cupText =
        ui::Label(place.object, "cupText", {.at = {34, -120}, .size = {180, 64}, .style = ui::TextStyle::Outlined});
    return place;
}

}  // namespace

RankPvpUI& BuildPvpRanking(Node& screens) {
    auto& screen = ui::Screen<RankPvpUI>(screens, {.blocksTaps = true});
    Node& node = screen.node();
    ui::Backdrop(screen, "pvp/hall", std::nullopt);
    ui::Ribbon(screen, "PvpLeague", {{0, -110}, {620, 0}, ui::kTop}, ui::kPink);
    // The array is indexed by rank minus one, but filled in the order 2, 3, 1. The steps are 316
    // wide and stand 306 apart, so they overlap by 10, and the winner, added last, lies over both
    // neighbours.
    screen.podium[1] = BuildPodiumPlace(node, 2, {-306, 410}, Color::Hex(0xd5dcf2));
    screen.podium[2] = BuildPodiumPlace(node, 3, {306, 370}, Color::Hex(0xf5b07c));
    screen.podium[0] = BuildPodiumPlace(node, 1, {0, 490}, ui::kGold.face);
    // Added after the podium to cover the feet of its steps: the panel's upper edge is at -294 +
    // 501.6 = 207.6, while the steps end at 30, -10 and 110.
    screen.controllEndhanced = BuildList(node, -290, 6.3f);
    screen.backButton = ui::CornerButton(screen, "backButton", ui::kBlue, "ui/icon/left");
    return screen;
}

RankCompletePvp& BuildPvpClimb(Node& screens) {
    auto& screen = ui::Screen<RankCompletePvp>(screens, {.blocksTaps = true});
    ui::Backdrop(screen, "pvp/hall", std::nullopt);
    ui::Rays(screen, {0, 690}, 560);
    ui::Bob(ui::Image(screen, "trophy", "ui/icon/trophy", {.at = {0, 700}, .size = {230, 230}}), 10);
    screen.controllEndhanced = BuildList(screen.node(), -70, 6);
    // This list is for show: the player can't drag it.
    screen.controllEndhanced->node().takesInput = false;
    ui::Ribbon(screen, "PvpLeague", {{0, 470}, {620, 0}}, ui::kPink);
    // A row outside the scroller, so it can move independently of the list. It starts hidden and
    // is added after the list, to lie over it.
    screen.userPlayerInforCellViewPvp = ui::Hidden(&BuildRow(screen.node()));
    screen.continueButton =
        ui::Button(screen, "continueButton", {.at = {0, -700}, .size = {560, 160}, .term = "PvpContinue"});
    return screen;
}

}  // namespace wk
