/*
 * Builds the lobby: a showcase where the main monster attacks a dummy, a board with two tabbed
 * pages, a gift box and the buttons around them. BuildPvpLobby creates the screen and calls one
 * helper for each of the larger parts, storing the components they return. Skill rows, team cells
 * and damage numbers are handed over as builder functions, so they are made when their owners ask
 * for them. Movement is described as animation clips and waypoints, which the lobby's components
 * play.
 */
#include "battle/pvp/gift/GiftPvpController.h"
#include "battle/pvp/lobby/ControllEndhancedListCharacterInLobbyPvp.h"
#include "battle/pvp/lobby/DameHitPvpUI.h"
#include "battle/pvp/lobby/ElementUpgradePvp.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "battle/pvp/lobby/MainMonsterInLobby.h"
#include "scenes/pvp/PvpEffects.h"
#include "scenes/pvp/PvpScene.h"
#include "scenes/pvp/PvpWidgets.h"

namespace wk {
namespace {

constexpr char kDolla[] = "ui/icon/dolla";
// Shared by the row and the grid cell that holds it, so the two cannot drift apart.
constexpr Vec2 kSkillRowSize{950, 226};
constexpr Vec2 kTabSize{440, 144};

// The animator sits on the pooled root but its tracks move the label inside it. The root can thus
// be placed anywhere, and the clip's heights of 0 to 240 count from there.
DameHitPvpUI& BuildDameNumber(Node& pool) {
    auto& number = ui::Holder<DameHitPvpUI>(pool);
    number.valueText =
        ui::Label(number, "valueText", {.fontSize = 76, .style = ui::TextStyle::Outlined, .color = ui::kGold.face});
    Node* label = &number.valueText->node();
    number.animator = &number.node().Add<Animator>();
    // Pops up within 0.25, has risen 240 by 0.7, and then thins slightly to an alpha of 0.9. The
    // keys at time 0 put scale and height back for a number that is used again.
    number.animator->clips["Show"].tracks = {{label, Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}}},
                                             {label, Property::Y, {{0, 0}, {0.7f, 240, Ease::Linear}}},
                                             {label, Property::Alpha, {{0.5f, 1}, {1.5f, 0.9f}}}};
    // Starts from the 0.9 at which the first clip ends, so the fade-out begins without a jump.
    number.animator->clips["Hide"].tracks = {{label, Property::Alpha, {{0, 0.9f}, {0.15f, 0}}}};
    return number;
}

// Works in two coordinate spaces: what belongs to the monster hangs from `stand` and is measured
// from its feet, while rocket, waypoints and target use the space of `show`. A node moved from one
// parent to the other needs new coordinates.
MainMonsterInLobby* BuildShowcase(Node& lobby) {
    constexpr float kScale = 0.52f;
    constexpr Vec2 kFeet{-220, 120};
    constexpr Vec2 kTarget{290, 290};
    auto& show = ui::Holder<MainMonsterInLobby>(lobby);
    ui::Sway(ui::Image(show, "dummy", "pvp/prop/dummy", {.at = {kTarget.x, 310}, .size = {304, 408}}), 1.5f, 3);
    Node* stand = ui::Group(show, "stand", {.at = kFeet});
    ui::Image(stand, "shadow", "pvp/prop/ring", {.size = {320, 110}, .color = ui::kInk.WithAlpha(0.2f)});
    show.skeletonGraphic = PvpWidgets::MainMonster(stand, kScale);

    // The stand itself is not scaled, so offsets given for a full-size monster must be multiplied
    // by hand to stay on the smaller one.
    show.posSpawnRocket = ui::Group(stand, "posSpawnRocket", {.at = PvpWidgets::kMuzzle * kScale});
    show.rocketObject = &ui::Hidden(ui::Image(show, "rocketObject", "pvp/prop/rocket", {.size = {220, 120}}))->node();
    // Three routes of 4, 5 and 5 points that all end on the target. The launch point is not among
    // them; it is posSpawnRocket.
    const std::vector<Vec2> flights[] = {{{200, 680}, {420, 640}, {430, 420}, kTarget},
                                         {{260, 660}, {60, 840}, {-180, 720}, {40, 520}, kTarget},
                                         {{300, 640}, {480, 500}, {380, 180}, {120, 200}, kTarget}};
    for (const std::vector<Vec2>& flight : flights) {
        // Taken afresh for each flight, because adding the next entry can move the earlier ones
        // and leave an old reference dangling.
        std::vector<Node*>& waypoints = show.ObjectRocketList.emplace_back().objectRocketArray;
        for (const Vec2 point : flight) waypoints.push_back(ui::Group(show, "waypoint", {.at = point}));
    }
    // Gets no position here, unlike the lightning, which is fixed on the target.
    show.rocketExplosionFX = ui::Effect(show, "rocketExplosionFX", PvpEffects::Explosion(460));
    show.lightningOnHandFX =
        ui::Effect(stand, "lightningOnHandFX", PvpEffects::HammerSparks(), {.at = PvpWidgets::kRaisedHammer * kScale});
    show.lightningFX = ui::Effect(show, "lightningFX", PvpEffects::Lightning({160, 120}), {.at = kTarget});
    // At {260, 330}, slightly up and to the left of the target, so the numbers do not start right
    // on the point of impact.
    show.pointShowDame = ui::Group(show, "pointShowDame", {.at = kTarget + Vec2{-30, 40}});
    show.dameHitPvpUIPooling = &ui::Holder<DameHitPvpUIPooling>(show);
    show.dameHitPvpUIPooling->prefab = BuildDameNumber;
    return &show;
}

ElementUpgradePvp& BuildSkillRow(Node& rows) {
    auto& row = ui::Holder<ElementUpgradePvp>(rows, {.size = kSkillRowSize});
    ui::Card(row, "card", {.anchor = ui::kStretch});
    Image* plate = ui::Pill(row, "plate", {.at = {-360, 6}, .size = {176, 170}, .color = Color::Hex(0xd9ceff)});
    row.iconImage = ui::Image(plate, "iconImage", {}, {.at = {0, 8}, .size = {150, 150}});
    row.levelText = ui::Label(plate, "levelText",
                              {.at = {0, -66}, .size = {168, 60}, .fontSize = 48, .style = ui::TextStyle::Outlined});
    row.detailText =
        ui::Label(row, "detailText", {.at = {-20, 6}, .size = {450, 180}, .fontSize = 46, .align = Align::Left});
    // A template whose {0} stands for the number: 15 reads as 15%, green and half as large again
    // as the text around it.
    row.percentMarkup = "<color=green><size=150%>{0}%</size></color>";

    Image* price = ui::Pill(row, "price", {.at = {336, 6}, .size = {220, 150}, .color = ui::kSand});
    ui::Image(price, "lock", "ui/icon/lock", {.at = {0, 34}, .size = {64, 64}});
    row.dollaUpgradeText =
        ui::Label(price, "dollaUpgradeText", {.at = {0, -32}, .size = {190, 60}, .fontSize = 46, .sprite = kDolla});
    return row;
}

// One button serves two kinds of cell. A monster's card and the green plus card fill the same
// face, and the portrait hangs from the first, so switching the two objects changes the whole
// look.
MonsterCell& BuildCell(Node& row) {
    auto& cell = ui::Holder<CharacterRowCellInLobbyPvpView>(row, {.size = PvpWidgets::kCellSize});
    cell.button = ui::Tappable(cell, "button", {.size = PvpWidgets::kCellSize});
    Node& face = ui::FaceOf(cell.button);
    cell.characterInforObject = &ui::Card(face, "characterInforObject", {.anchor = ui::kStretch})->node();
    PvpWidgets::AddPortrait(cell, *cell.characterInforObject);
    cell.addCharacterObject =
        &ui::Card(face, "addCharacterObject", {.anchor = ui::kStretch, .color = ui::kGreen.face})->node();
    ui::Pulse(ui::Image(cell.addCharacterObject, "plus", "ui/icon/plus", {.at = {0, 28}}));
    ui::Label(cell.addCharacterObject, "label",
              {.at = {0, -58},
               .size = {180, 60},
               .term = "PvpMoreMonsters",
               .fontSize = 44,
               .style = ui::TextStyle::Outlined});
    return cell;
}

/// A tab's button, and its page, on which the tab is drawn lit.
std::pair<Button*, Node*> BuildTab(Node& board, std::string button, std::string page, ui::ButtonOptions look) {
    // The look is taken by value because it is changed and used twice: grey for the tab on the
    // board, gold for its twin on the page. The page covers the board, so the twin lands exactly
    // on the grey tab and showing the page is enough to light it.
    look.size = kTabSize;
    look.anchor = ui::kTop;
    look.paint = ui::kGrey;
    Button* tab = ui::Button(board, std::move(button), look);
    Node* sheet = ui::Cover(board, std::move(page));
    look.paint = ui::kGold;
    // The lit twin is for show and must not catch taps.
    ui::Button(sheet, "litTab", look)->node().takesInput = false;
    return {tab, sheet};
}

void BuildBoard(LobbyPvpUI& lobby) {
    constexpr Vec2 kContent{0, -22};
    Node& board = ui::Panel(lobby, "board", {.at = {0, -310}, .size = {1040, 610}})->node();
    // Unpacks the pair straight into the lobby's two fields. The tabs are 440 wide and centred at
    // -232 and 232, which leaves a gap of 24 between them.
    std::tie(lobby.upgradeButton, lobby.upgradePanelObject) =
        BuildTab(board, "upgradeButton", "upgradePanelObject",
                 {.at = {-232, -8}, .icon = "ui/icon/energy", .term = "PvpSkills"});
    std::tie(lobby.yourTeamButton, lobby.yourTeamPanelObject) =
        BuildTab(board, "yourTeamButton", "yourTeamPanelObject",
                 {.at = {232, -8}, .icon = "ui/icon/heart", .term = "PvpYourTeam"});

    // The grid starts empty; rows come from skillRowPrefab and stand 226 + 14 = 240 apart.
    lobby.skillRowsObject = ui::Grid(ui::Group(lobby.upgradePanelObject, "skillRows", {.at = kContent}),
                                     {.cell = kSkillRowSize, .spacing = {0, 14}});
    lobby.skillRowPrefab = BuildSkillRow;
    auto& list = ui::Holder<ControllEndhancedListCharacterInLobbyPvp>(lobby.yourTeamPanelObject, {.at = kContent});
    PvpWidgets::AddScroller(list, BuildCell);
    lobby.controllEndhancedListCharacterInLobbyPvp = &list;
}

// The animator is on the holder and the clips drive the button below it, which they also switch on
// and off. The button starts hidden, so nothing shows until the first clip runs.
GiftPvpController* BuildGiftBox(Node& lobby) {
    auto& gift = ui::Holder<GiftPvpController>(lobby, {.at = {130, -300}, .anchor = ui::kTopLeft});
    gift.giftButton = ui::Hidden(ui::Tappable(gift, "giftButton", {.size = {200, 200}}));
    ui::Rays(ui::FaceOf(gift.giftButton), {}, 320);
    ui::Sway(ui::Image(ui::FaceOf(gift.giftButton), "box", "pvp/prop/gift", {.size = {180, 188}}), 8, 0.9f);

    Node* box = &gift.giftButton->node();
    gift.giftAnimator = &gift.node().Add<Animator>();
    // Scale is set back to 1 because hiding ends at 0. The holder is 300 below the top edge, so a
    // start at 480 puts the 200-high box wholly above the screen before it drops and bounces.
    gift.giftAnimator->clips["Show"].tracks = {{box, Property::Active, {{0, 1}}},
                                               {box, Property::Scale, {{0, 1}}},
                                               {box, Property::Y, {{0, 480}, {0.45f, 0, Ease::OutBounce}}}};
    // The step easing keeps the box active until 0.2, when it has shrunk to nothing; switching it
    // off sooner would cut the shrinking short.
    gift.giftAnimator->clips["Hide"].tracks = {{box, Property::Scale, {{0, 1}, {0.2f, 0, Ease::InBack}}},
                                               {box, Property::Active, {{0, 1}, {0.2f, 0, Ease::Step}}}};
    return &gift;
}

}  // namespace

LobbyPvpUI& BuildPvpLobby(Node& screens) {
    auto& lobby = ui::Screen<LobbyPvpUI>(screens, {.blocksTaps = true});
    ui::Backdrop(lobby, "pvp/yard", std::nullopt);
    lobby.mainMonsterInLobby = BuildShowcase(lobby.node());
    BuildBoard(lobby);
    lobby.giftPvpController = BuildGiftBox(lobby.node());

    lobby.powerTotalText = PvpWidgets::PowerPlate(lobby, "powerTotalText", {{215, -105}, {350, 100}, ui::kTopLeft});
    lobby.homeButton = ui::CornerButton(lobby, "homeButton", ui::kBlue, "ui/icon/home");
    lobby.rankButton =
        ui::Button(lobby, "rankButton",
                   {.at = {-280, -110}, .anchor = ui::kTopRight, .paint = ui::kViolet, .icon = "ui/icon/trophy"});

    // The price is stored as a number; the label for it is built further down and gets no text
    // here.
    lobby.dollaBattle = 50;
    lobby.battleButton = ui::Button(
        lobby, "battleButton", {.at = {0, -715}, .size = {720, 170}, .icon = "ui/icon/swords", .term = "PvpBattle"});
    // Makes room for the price inside the button: the words now span -209 to 121 and the pill
    // begins at 135. Changing the width of either means checking this gap again.
    Node& words = ui::LabelOf(lobby.battleButton)->node();
    words.position.x = -44;
    words.size.x = 330;
    Image* price =
        ui::Pill(ui::FaceOf(lobby.battleButton), "price", {.at = {230, 0}, .size = {190, 84}, .color = ui::kSmoke});
    lobby.dollaBattleText = ui::Label(
        price, "dollaBattleText", {.size = {170, 70}, .fontSize = 48, .style = ui::TextStyle::Light, .sprite = kDolla});
    return lobby;
}

}  // namespace wk
