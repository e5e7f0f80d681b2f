/*
 * Builds the missions popup, with its clock, scrolling list and row for finishing everything, and
 * the daily reward popup that opens over it. BuildMissions sets up both. List rows come from
 * BuildRow, handed over as elementPrefab, while the last row is made once; DressRow gives both
 * kinds their shared parts. DressRewardCell stands outside the unnamed namespace because the
 * BuildRewardCells template in Rewards.h calls it for other popups too.
 */
#include "foundation/GameManager.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/missions/DailyRewardPopup.h"
#include "progression/missions/ElementDailyMission.h"
#include "progression/missions/RemainShowTime.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/progression/Rewards.h"

namespace wk {
namespace {

using enum ui::TextStyle;

constexpr Vec2 kRowSize{860, 220};
constexpr Vec2 kButtonSize{220, 130};
// Size and place are shared with BuildDailyReward, which lines its top edge up with this popup's.
constexpr Vec2 kMissionsSize{960, 1300};
constexpr Vec2 kMissionsAt{0, 20};

/// A button's look without its workings: the row's one button lies over all three.
Node* BuildFace(Node& face, std::string name, ui::Paint paint, std::string term) {
    Button* look = ui::Button(face, std::move(name), {.size = kButtonSize, .paint = paint, .term = std::move(term)});
    // Only the button component is switched off. The node is what the row gets, so it can show or
    // hide the look as a whole.
    look->SetEnabled(false);
    return &look->node();
}

// Fills the parts that a list row and the all-tasks row have in common. The coin and its label are
// added by BuildRow alone, so coinRewardText is not set here.
void DressRow(ElementDailyMission& row) {
    // Both backgrounds are fetched now, so the row can swap the picture of the one bgImage.
    row.bgNormalSprite = Pictures::Get("ui/kit/card");
    row.bgClaimedSprite = Pictures::Get("prize/doneRow");
    row.bgImage = ui::Card(row, "bgImage", {.size = kRowSize});
    Image* disc = ui::Pill(row, "disc", {.at = {-330, 6}, .size = {156, 156}, .color = ui::kSand});
    row.iconImage = ui::Image(disc, "iconImage", {}, {.size = {126, 126}});
    row.iconImage->fitsInk = true;
    row.nameText =
        ui::Label(row, "nameText", {.at = {-28, 44}, .size = {410, 100}, .fontSize = 42, .align = Align::Left});
    row.processingImage = ui::Bar(row, "progress", {{-28, -44}, {410, 56}});
    row.countProcessingText =
        ui::Label(row.processingImage, "countProcessingText", {.fontSize = 38, .style = Outlined});

    // As wide as the looks, but with the kit's touch height. The three looks share its centre, and
    // the row gets a pointer to each to choose which one is seen.
    row.button = ui::Tappable(row, "button", {{304, 6}, {kButtonSize.x, ui::kTouchSize.y}});
    Node& face = ui::FaceOf(row.button);
    row.goObject = BuildFace(face, "goObject", ui::kBlue, "MissionsGo");
    row.collectObject = BuildFace(face, "collectObject", ui::kGreen, "Claim");
    ui::Pulse(row.collectObject);
    row.claimedObject = &ui::Image(face, "claimedObject", "ui/icon/tick")->node();
}

ElementDailyMission& BuildRow(Node& parent) {
    auto& row = ui::Holder<ElementDailyMission>(parent);
    DressRow(row);
    // Lowered from 6 to make room for the coin reward. The look's top edge comes to -26 + 65 = 39,
    // just under the coin's lower edge at 70 - 28 = 42.
    row.button->node().position.y = -26;
    ui::Image(row, "coin", "ui/icon/coin", {.at = {256, 70}, .size = {56, 56}});
    row.coinRewardText =
        ui::Label(row, "coinRewardText", {.at = {350, 70}, .size = {116, 56}, .fontSize = 44, .align = Align::Left});
    return row;
}

/// The counter comes down over the dimmed screen while a reward is paid.
Animator* BuildSlidingCounter(DailyMissionPopup& popup) {
    // The backing's lower edge is about 160 below the top of the screen, so a lift of 260 takes it
    // out of view.
    constexpr float kAbove = 260;
    // The backing and the counter share this node, so one animated Y moves both together.
    Node* slide = ui::Group(popup, "coinSlide", {.anchor = ui::kStretch});
    // It lands on the home screen's own counter, which must not show through.
    ui::Pill(slide, "backing", {{235, -105}, {390, 110}, ui::kTopLeft, ui::kInk});
    ui::CoinCounter(slide, false);
    return ui::SlideInAndOut(slide, Property::Y, kAbove, 0.25f);
}

void BuildDailyReward(const GameScene& scene) {
    // It opens over the missions, and its ribbon lies right on theirs rather than a step below it.
    constexpr Vec2 kSize{920, 840};
    // The missions' top edge is at 20 + 650 = 670, which puts this popup's centre at 670 - 420 =
    // 250. Resizing either popup keeps the edges together.
    constexpr float kTop = kMissionsAt.y + kMissionsSize.y / 2;
    auto& popup = ui::Popup<DailyRewardPopup>(
        scene.popups, {.size = kSize, .title = "DailyRewardTitle", .paint = ui::kPink, .at = {0, kTop - kSize.y / 2}});
    scene.game.dailyRewardPopup = &popup;
    Node& panel = ui::PanelOf(popup);
    popup.elementItemRewardDailies = BuildRewardCells<ElementItemRewardDaily>(panel, 10);
    ui::Label(panel, "detail", {.at = {0, 260}, .size = {780, 110}, .term = "DailyRewardDetail"});
    // No close button is added here, unlike in the missions popup; Claim is the button the player
    // gets.
    popup.claimdButton = ui::Button(panel, "claimdButton", {.at = {0, -280}, .term = "Claim"});
    ui::PopupConfetti(popup);
}

}  // namespace

void DressRewardCell(RewardCell& cell) {
    // Everything else in the cell hangs on this card, so the sway carries the pictures and the
    // value along.
    Image* card = ui::Card(cell, "card", {.anchor = ui::kStretch});
    ui::Sway(card, 3);
    cell.iconRewardImage = ui::Image(card, "iconRewardImage", {}, {.at = {0, 6}, .size = {200, 200}});
    cell.iconRewardImage->fitsInk = true;
    // Overlaps iconRewardImage. This one has its picture from the start, while the other is left
    // empty until a reward is set.
    cell.iconCoinImage = ui::Image(card, "iconCoinImage", "ui/icon/coins", {.at = {0, 36}, .size = {160, 160}});
    cell.valueText = ui::Label(card, "valueText", {.at = {0, -74}, .size = {210, 70}, .fontSize = 60});
}

void BuildMissions(const GameScene& scene) {
    auto& popup = ui::Popup<DailyMissionPopup>(scene.popups,
                                               {.size = kMissionsSize, .title = "MissionsTitle", .at = kMissionsAt});
    scene.game.dailyMissionPopup = &popup;
    popup.dailyMissionDatas = DailyMissionDatas::Load();
    Node& panel = ui::PanelOf(popup);
    popup.closeButton = ui::CloseButton(panel);

    Image* clock = ui::Pill(panel, "clock", {.at = {0, 510}, .size = {640, 80}, .color = ui::kSand});
    ui::Image(clock, "icon", "ui/icon/clock", {.at = {-276, 0}, .size = {76, 76}});
    // Lives on the pill itself and writes to the label inside it, which is why the label is
    // assigned right after.
    popup.remainShowTime = &clock->node().Add<RemainShowTime>();
    popup.remainShowTime->timeText = ui::Label(clock, "timeText", {.at = {30, 0}, .size = {520, 68}, .fontSize = 42});

    // The view reaches from 446 down to -294, between the clock's lower edge at 470 and the top of
    // the last row at -350. Growing any of the three needs the others moved.
    popup.scrollRect = ui::Scroll(panel, "scrollRect", {{0, 76}, {900, 740}});
    ui::Grid(popup.scrollRect->content, {.cell = kRowSize, .padding = {0, 20}});
    // Passed on as a function; no mission row is made here.
    popup.elementPrefab = BuildRow;

    // Hangs on the panel and not in the scroll content, so it stays in place while the missions
    // scroll.
    auto& allTasks = ui::Holder<CompleteElementDailyMission>(panel, {{0, -460}});
    popup.completeAllTaskElement = &allTasks;
    DressRow(allTasks);
    // Has to follow DressRow, which creates bgImage and iconImage.
    allTasks.bgImage->color = Color::Hex(0xffe58f);
    ui::Sway(allTasks.iconImage, 8, 1.2f);

    popup.coinAnimator = BuildSlidingCounter(popup);
    BuildDailyReward(scene);
}

}  // namespace wk
