/*
 * Builds the screen on which the player dresses the monster, and fills the pointers of GameplayUI
 * and its GameplayController. The upper part is left open for the monster, which stands in the
 * world behind it, with a drag area, guides and size controls around it. The lower part is a tray
 * with one tab for each step and a scrolling grid, whose cells are built later from BuildCell. The
 * drag area goes in before the controls, and the main monster must already exist.
 */
#include "dressup/editor/GameplayController.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/editor/ItemOfSlot.h"
#include "dressup/editor/SlotOfStep.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "foundation/GameManager.h"
#include "foundation/widgets/CoinUI.h"
#include "scenes/GameScene.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

// The monster stands in the world, so all that frames it is measured from the middle of the screen.
constexpr float kTrayTop = -225;
// The step buttons are 144 high, so 96 is half of that and a gap of 24 above the tray. Their
// centres come to -129.
constexpr float kStepButtonsY = kTrayTop + 96;
// The strip of steps covers 38 to 114 below the tray's top, which leaves 14 free before the list
// begins.
constexpr float kStepsHeight = 128;
constexpr float kListWidth = 1040;
constexpr Vec2 kCellSize{188, 188};
constexpr Anchors kLowerHalf{{0, 0}, {1, 0.5f}};
/// Shrinks the close-up's head about its centre, so that it keeps a margin from the coin bar and the controls.
constexpr float kCloseUpFraming = 0.8f;

// A cell gets the price, the video mark, the call for more coins and the unlocking effect all at
// once. This function only builds them and doesn't choose between them.
void BuildLocks(ItemOfSlot& cell, Node& face) {
    cell.lockGoldObject =
        &ui::Pill(face, "lockGoldObject", {.at = {0, -60}, .size = {150, 52}, .color = ui::kInk})->node();
    ui::Image(cell.lockGoldObject, "coin", "ui/icon/coin", {.at = {-46, 0}, .size = {46, 46}});
    cell.priceText = ui::Label(cell.lockGoldObject, "priceText",
                               {.at = {22, 0}, .size = {88, 48}, .fontSize = 40, .style = ui::TextStyle::Light});
    cell.lockAdObject =
        &ui::Image(face, "lockAdObject", "ui/icon/video", {.at = {52, -50}, .size = {76, 76}, .rotation = -8})->node();

    // As large as the cell and added after the price and the video mark, so it covers both while
    // it shows.
    cell.earnGoldObject = &ui::Card(face, "earnGoldObject", {.size = kCellSize, .color = ui::kRed.face})->node();
    ui::Label(cell.earnGoldObject, "label",
              {.size = {160, 150}, .term = "EditorMoreCoins", .fontSize = 36, .style = ui::TextStyle::Outlined});
    ui::PopIn(cell.earnGoldObject);

    // Stars fly beyond the cell's edges. One step up in the UI layer puts them over the
    // neighbouring cells too.
    cell.unlockObject = &ui::Ambience(face, "unlockObject", {ui::StarBurst(), ui::Sparkles(kCellSize)})->node();
    cell.unlockObject->sorting = Sorting{SortingLayer::UI, 1};
}

// Serves as the prefab for the grid's cells, so it runs once for each cell made and must not rely
// on anything but the list. The order of the children matters: the locked card has the size of the
// plain one and hides it, and the icon and the focus frame come after both.
ItemOfSlot& BuildCell(Node& list) {
    auto& cell = ui::Holder<ItemOfSlot>(list, {.size = kCellSize});
    cell.button = ui::Tappable(cell, "button", {.size = kCellSize});
    Node& face = ui::FaceOf(cell.button);
    ui::Card(face, "card", {.size = kCellSize});
    cell.lockbackObject = &ui::Card(face, "lockbackObject", {.size = kCellSize, .color = Color::Hex(0xd9cdf5)})->node();
    cell.iconImage = ui::Image(face, "iconImage", "", {.at = {0, 4}, .size = {150, 144}});
    cell.focusObject = &ui::FocusFrame(face, "focusObject")->node();
    BuildLocks(cell, face);
    return cell;
}

// A step's name, and the tick of a done step at the right end of its tab.
constexpr float kNameMargin = 17;
constexpr float kTickSide = 42;
constexpr float kTickInset = 10;
constexpr float kTickGap = 10;

/// Keeps a step's name clear of its tick, whose accents and letters it would otherwise meet: while the tick shows,
/// the name takes what is left of the tab on the tick's left.
class ClearOfTick : public Component {
public:
    // All three fields must be set as soon as the component is added, since LateUpdate uses both
    // pointers without a check.
    Node* name = nullptr;
    Node* tick = nullptr;
    // Must match the width the tab was built with, as both ends of the name are measured from the
    // tab's centre.
    float tabWidth = 0;

protected:
    // Runs late in the frame, so a tick switched on or off during the updates is taken into
    // account at once. In a tab 180 wide the name starts at -73. Without the tick it ends at 73,
    // which gives a width of 146 about 0. With the tick it ends at 90 - 62 = 28, which gives a
    // width of 101 about -22.5.
    void LateUpdate() override {
        const float left = -tabWidth / 2 + kNameMargin;
        const float right = tabWidth / 2 - (tick->IsActive() ? kTickInset + kTickSide + kTickGap : kNameMargin);
        name->position.x = (left + right) / 2;
        name->size.x = right - left;
    }
};

// Takes the centre of the tab, not its left end. The highlight is added first, so that the name
// and the tick lie over it.
SlotOfStep* BuildStep(Node& strip, float x, float width) {
    auto& step = ui::Holder<SlotOfStep>(strip, {.at = {x, 0}, .size = {width, 88}});
    Node& highlight = ui::Card(step, "highlight", {.size = {width, 92}, .color = ui::kGold.face})->node();
    ui::PopIn(highlight);
    step.objectOnPicks = {&highlight};
    step.nameText = ui::Label(
        step, "nameText",
        {.at = {0, 3}, .size = {width - 2 * kNameMargin, 60}, .fontSize = 38, .style = ui::TextStyle::Outlined});
    step.nameText->wraps = false;
    step.tickOBject = &ui::Image(step, "tickOBject", "ui/icon/tick",
                                 {.at = {-kTickInset - kTickSide / 2, 0},
                                  .size = {kTickSide, kTickSide},
                                  .anchor = ui::kRight,
                                  .color = ui::kGreen.face})
                           ->node();
    auto& clear = step.node().Add<ClearOfTick>();
    clear.name = &step.nameText->node();
    clear.tick = step.tickOBject;
    clear.tabWidth = width;
    return &step;
}

void BuildTray(GameplayUI& editor) {
    // The board runs off the screen at the sides and the bottom.
    constexpr float kOverhang = 80;
    // The size is added to that of the lower half, so a negative height makes the tray shorter. On
    // a screen 1920 high it is 960 - 225 = 735 high with its centre at -592.5, and so reaches from
    // kTrayTop down to the bottom edge at -960.
    Node* tray = ui::Group(editor, "tray", {{0, kTrayTop / 2}, {0, kTrayTop}, kLowerHalf});
    // Moving the board down by half of its extra height keeps its top level with the tray's, so
    // all 80 go below the screen.
    ui::Panel(tray, "board", {.at = {0, -kOverhang / 2}, .size = {48, kOverhang}, .anchor = ui::kStretch});

    Node& strip = ui::Pill(tray, "steps", {{0, -76}, {1020, 76}, ui::kTop, ui::kViolet.face})->node();
    // The strip is 1020 wide and the five widths add up to exactly that. The first tab is centred
    // at -420 and the second at -242. Change one width and another must make up for it. The tabs
    // are stored from left to right.
    float left = -510;
    for (const float width : {180.0f, 176.0f, 204.0f, 280.0f, 180.0f}) {
        editor.slotsOfStep.push_back(BuildStep(strip, left + width / 2, width));
        left += width;
    }

    // Takes kStepsHeight off the tray at the top and the banner's height at the bottom. The height
    // shrinks by both, and the centre moves by half their difference.
    const ui::Place list{
        {0, (ui::kBannerHeight - kStepsHeight) / 2}, {kListWidth, -ui::kBannerHeight - kStepsHeight}, ui::kFullHeight};
    editor.partList = ui::Scroll(tray, "partList", list);
    // Five cells of 188, four gaps of 16 and two margins of 18 make 1040, which is kListWidth. A
    // change to any of them has to keep that sum.
    ui::Grid(editor.partList->content, {.cell = kCellSize, .columns = 5, .spacing = {16, 16}, .padding = {18, 14}});
    editor.itemOfSlotPrefab = BuildCell;
    editor.noneItemOfSlotSprite = Pictures::Get("ui/icon/none");
}

/// Looks like a button, but reports the press itself so that it can repeat while held.
EventTrigger* BuildHoldButton(Node& parent, const std::string& name, float y, const char* icon) {
    Node& node = *ui::Group(parent, name, {{0, y}, ui::kTouchSize});
    node.Add<HitArea>();
    auto& trigger = node.Add<EventTrigger>();
    Button* look = ui::Button(node, "look", {.size = {108, 112}, .paint = ui::kBlue, .icon = icon});
    // Without this the button would take the touch itself and the trigger around it would not hear
    // of it. The trigger passes each press and release on, so that the button still looks pressed.
    look->node().takesInput = false;
    trigger.onDown.Add(look, [look](const Touch&) { look->onPress(true); });
    trigger.onUp.Add(look, [look](const Touch&) { look->onPress(false); });
    return &trigger;
}

// The slider reaches 190 up and down from the middle, and the buttons sit beyond its ends at 290.
// The lower one ends at 335 - 290 - 56 = -11, above the step buttons, whose tops are at -57.
void BuildSizeControls(GameplayUI& editor) {
    Node& controls = *ui::Group(editor, "sizeObject", {.at = {-76, 335}, .anchor = ui::kRight});
    editor.sizeObject = &controls;
    editor.tangET = BuildHoldButton(controls, "tangET", 290, "ui/icon/plus");
    editor.giamET = BuildHoldButton(controls, "giamET", -290, "ui/icon/minus");
    editor.sizeObjectDragSlider = ui::Slider(controls, "sizeObjectDragSlider", {.size = {144, 380}});
}

void BuildStepButtons(GameplayUI& editor) {
    constexpr Vec2 kSize{210, 144};
    constexpr Vec2 kFromLeft{135, kStepButtonsY};
    constexpr Vec2 kFromRight{-135, kStepButtonsY};
    editor.prevButton = ui::Button(editor, "prevButton", {kFromLeft, kSize, ui::kLeft, ui::kBlue, "ui/icon/left"});
    // The next and the complete button both end 30 from the right edge and overlap, so only one of
    // them can show at a time.
    editor.nextButton = ui::Button(editor, "nextButton", {kFromRight, kSize, ui::kRight, ui::kGreen, "ui/icon/right"});
    editor.completeButton =
        ui::Button(editor, "completeButton",
                   {{-205, kStepButtonsY}, {350, 144}, ui::kRight, ui::kGreen, "ui/icon/tick", "EditorDone"});
    ui::PopIn(editor.nextButton);
    ui::Pulse(editor.completeButton);
    editor.tapPrevOrCompleteFX =
        ui::Effect(editor, "tapPrevOrCompleteFX", {ui::StarBurst()}, {.at = kFromLeft, .anchor = ui::kLeft});
    editor.tapNextOrCompleteFX =
        ui::Effect(editor, "tapNextOrCompleteFX", {ui::StarBurst()}, {.at = kFromRight, .anchor = ui::kRight});
}

void BuildGuides(GameplayUI& editor) {
    Node& hint =
        ui::Pill(editor, "textDragGuideObject", {.at = {0, kTrayTop + 46}, .size = {570, 60}, .color = ui::kSmoke})
            ->node();
    ui::Label(hint, "label",
              {.size = {530, 52}, .term = "EditorDragGuide", .fontSize = 34, .style = ui::TextStyle::Light});
    editor.textDragGuideObject = &hint;

    editor.headGuideObject =
        &ui::Image(editor, "headGuideObject", "editor/head_outline", {.at = {0, 262}, .size = {850, 730}})->node();
    ui::Pulse(editor.headGuideObject, 0.02f, 1.8f);
}

GameplayController* BuildDragArea(GameplayUI& editor) {
    auto& controller = ui::Holder<GameplayController>(editor, {.anchor = ui::kStretch});
    Node& area = *ui::Cover(controller, "eventTrigger");
    area.Add<HitArea>();
    controller.eventTrigger = &area.Add<EventTrigger>();
    // Scaled by the same factor as the close-up, so that the range keeps its proportion to the
    // head: 1.44 by 1.76.
    controller.sizeRangeCanDrag = Vec2{1.8f, 2.2f} * kCloseUpFraming;
    return &controller;
}

}  // namespace

void BuildEditorScreen(const GameScene& scene) {
    auto& editor = ui::Screen<GameplayUI>(scene.screens);
    scene.game.gameplayUI = &editor;
    Image* workshop = ui::Backdrop(editor, "editor/workshop");
    ui::Ambience(workshop, "sparkles", {ui::Sparkles({1080, 900})}, {.at = {0, 500}});

    // The area covers the whole screen. Built after the tray or the buttons, it would lie over
    // them and take their touches.
    scene.game.gameplayController = BuildDragArea(editor);
    scene.game.characterManager->closeUpFraming = kCloseUpFraming;
    scene.game.characterManager->closeUpPivot = MonsterView::kHeadCentre;
    BuildGuides(editor);
    BuildTray(editor);
    BuildSizeControls(editor);
    BuildStepButtons(editor);
    editor.goldObject = &ui::CoinCounter(editor)->node();
    editor.settingButton = ui::CornerButton(editor, "settingButton", ui::kBlue, "ui/icon/gear");
}

}  // namespace wk
