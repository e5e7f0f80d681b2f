/*
 * Builds the pet's screen: the anger gauge, coin counter, home button, four status tabs, the rooms
 * and the layers above them. The builders store each widget in the TalkingUI or the
 * TalkingManager, through which the running game reaches them. The order of the calls matters
 * twice: children built later are drawn over earlier ones, and the rooms read nodes that the pet's
 * world must already have put into the manager.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/PetParts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/FeelingLine.h"
#include "talking/screen/StatusElementUI.h"
#include "talking/screen/TalkingUI.h"
#include "talking/voice/MicroTalkingController.h"
#include "talking/voice/MicroTalkingManager.h"

namespace wk {
namespace {

// Tabs are 190 wide, so this leaves 46 between neighbours.
constexpr float kTabSpacing = 236;
constexpr Vec2 kTabSize{190, 190};
/// With its green channel it runs from red when empty to yellow when full.
constexpr Color kGaugeColor{1, 1, 0.25f};

// Stacks the tab's layers from back to front: chosen mark, dish, fill, gloss, icon and lock. The
// fill lies between dish and gloss, so the level seems to stand inside the bowl. The chosen mark
// and the lock start hidden.
StatusElementUI* BuildTab(TalkingUI& screen, std::string name, StatusTalking room, std::string_view icon) {
    // The enum's value is the tab's place in the row. Values 0 to 3 give -354, -118, 118 and 354,
    // centred on the screen; a fifth value, or a new order in the enum, would shift the row.
    const float x = (static_cast<float>(room) - 1.5f) * kTabSpacing;
    Button* button = ui::Tappable(screen, std::move(name), {{x, ui::kBannerHeight + 100}, kTabSize, ui::kBottom});
    Node& face = ui::FaceOf(button);
    auto& tab = button->node().Add<StatusElementUI>();
    tab.statusTalking = room;
    tab.button = button;
    tab.processColor = kGaugeColor;
    tab.chooseObject = &ui::Hidden(ui::Image(face, "chooseObject", "care/tab_chosen"))->node();
    ui::Pulse(tab.chooseObject, 0.03f);
    ui::Image(face, "dish", "care/tab");
    tab.processingImage = ui::Image(face, "processingImage", "care/tab_fill");
    tab.processingImage->fillMethod = FillMethod::Vertical;
    ui::Image(face, "gloss", "care/tab_gloss");
    ui::Image(face, "iconImage", icon, {.size = {116, 116}});
    tab.lockObject = &ui::Hidden(ui::Image(face, "lockObject", "ui/icon/lock"))->node();

    // The plate hangs on the button and not on its face, in front of the bottom edge: it spans
    // -100 to -48, and the tab ends at -95.
    Node& plate = ui::Pill(button, "value", {.at = {0, -74}, .size = {124, 52}, .color = ui::kInk})->node();
    tab.bgProcessingSCG = &plate.Add<StateCanvasGroup>();
    tab.processingText =
        ui::Label(plate, "processingText", {.size = {110, 48}, .fontSize = 38, .style = ui::TextStyle::Light});
    return &tab;
}

// The screen and the FeelingLine share one fill image. The faces are children of the line, above
// and below its middle, so they move and hide with it.
void BuildAngerLine(TalkingUI& screen) {
    constexpr Vec2 kFaceSize{132, 132};
    screen.feelingLine = &ui::Holder<FeelingLine>(screen, {.at = {78, 440}, .anchor = ui::kLeft});
    ui::Image(screen.feelingLine, "tube", "care/anger_tube");
    screen.feelingLineImage = ui::Image(screen.feelingLine, "feelingLineImage", "care/anger_fill");
    screen.feelingLineImage->fillMethod = FillMethod::Vertical;
    screen.feelingLine->lineProcessingImage = screen.feelingLineImage;
    // Comes once the line has its image, so that the gauge starts at 0.
    screen.feelingLine->UpdateProcessing(0);
    screen.angryTopImage = ui::Image(screen.feelingLine, "angryTopImage", "", {.at = {0, 250}, .size = kFaceSize});
    screen.angryBottomImage =
        ui::Image(screen.feelingLine, "angryBottomImage", "", {.at = {0, -245}, .size = kFaceSize});
}

// The controller gets a hidden node of its own below the manager's, so it can be switched on and
// off while the manager stays active. The audio source shares the controller's node.
MicroTalkingManager* BuildListener(TalkingUI& screen) {
    auto& listener = ui::Holder<MicroTalkingManager>(screen);
    auto& controller = *ui::Hidden(&ui::Holder<MicroTalkingController>(listener));
    controller.audioSource = &controller.node().Add<AudioSource>();
    listener.microTalkingController = &controller;
    return &listener;
}

}  // namespace

void BuildPetScreen(Node& screens, TalkingManager& pet) {
    auto& screen = ui::Screen<TalkingUI>(screens);
    pet.talkingUI = &screen;
    BuildAngerLine(screen);
    ui::CoinCounter(screen);
    screen.homeButton = ui::CornerButton(screen, "homeButton", ui::kBlue, "ui/icon/home");
    // Placed on this screen, though it is the TalkingManager that keeps it.
    pet.audioAdsRectTransform = ui::Group(screen, "audioAdsRectTransform", {{-320, -120}, {200, 200}, ui::kTopRight});
    screen.gameStatusElementUI = BuildTab(screen, "gameStatusElementUI", StatusTalking::Game, "care/need_fun");
    screen.foodStatusElementUI = BuildTab(screen, "foodStatusElementUI", StatusTalking::Food, "care/need_food");
    screen.toiletStatusElementUI = BuildTab(screen, "toiletStatusElementUI", StatusTalking::Toilet, "care/need_bath");
    screen.sleepStatusElementUI = BuildTab(screen, "sleepStatusElementUI", StatusTalking::Sleep, "care/need_sleep");

    // These follow the tabs and precede the overlays. Three of them take the pet, whose world must
    // be complete by now.
    BuildGameRoom(screen);
    BuildKitchen(screen, pet);
    BuildBathRoom(screen, pet);
    BuildBedRoom(screen, pet);

    screen.coinUpTextPooling = ui::GainLabels(screen, "coinUpTextPooling");
    // Built after tabs and rooms, so it covers them when it is shown.
    screen.blackPanel = &ui::Hidden(ui::Shade(screen, "blackPanel", kBlack))->node();
    screen.microTalkingManager = BuildListener(screen);
}

}  // namespace wk
