/*
 * Lays out the tuning panel and connects its widgets to MicroController: two meters at the top,
 * then four state ticks, five number fields and three buttons. The helpers place their parts by
 * fixed offsets from the centre of a panel 980 wide, so a change of width or spacing has to be
 * checked against the neighbours. Nothing is measured or saved here; the controller receives the
 * widgets, two colours and an audio source to work with.
 */
#include "scenes/talking/MicrophoneScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "talking/voice/MicroController.h"

namespace wk {
namespace {

constexpr float kRowHeight = 130;

void Heading(Node& panel, const char* term, Vec2 at, float width) {
    ui::Label(panel, "heading", {.at = at, .size = {width, 70}, .term = term, .fontSize = 44, .align = Align::Left});
}

// Heading, bar and number share one line without touching: they span x from -430 to -210, -200 to
// 280 and 295 to 445. The bar starts empty to agree with the text 0.00.
MicroController::Meter BuildMeter(Node& panel, const char* name, const char* term, float y) {
    Heading(panel, term, {-320, y}, 220);
    Image* bar = ui::Bar(panel, name, {{40, y}, {480, 64}});
    bar->fillAmount = 0;
    return {bar, ui::Label(panel, "number", {.at = {370, y}, .size = {150, 70}, .text = "0.00", .fontSize = 44})};
}

Node* BuildTick(Node& panel, const char* name, const char* term, float x) {
    const Image* well = ui::Pill(panel, "state", {.at = {x, 300}, .size = {205, 170}, .color = ui::kSand});
    ui::Label(well, "name", {.at = {0, -48}, .size = {190, 50}, .term = term, .fontSize = 36});
    // Returns the tick rather than the well, so that hiding it leaves the named well in place.
    return &ui::Image(well, name, "ui/icon/tick", {.at = {0, 28}, .size = {90, 90}})->node();
}

InputField* BuildSetting(Node& panel, const char* name, const char* term, int row) {
    // Row 0 lies at y 110 and row 4 at -410. A sixth row, at -540, would run into the buttons,
    // whose top edge is at -545.
    const float y = 110 - kRowHeight * static_cast<float>(row);
    Heading(panel, term, {-170, y}, 520);
    return ui::Field(panel, name, {{280, y}, {300, 110}}, 8);
}

}  // namespace

void BuildMicrophoneScene(Node& root) {
    Node& canvas = Canvas::Make(root, "Screens", {SortingLayer::UI}).node();
    ui::Backdrop(canvas, "rooms/playroom");
    auto& screen = *ui::Hidden(&ui::Holder<MicroController>(canvas));
    // The gate sits beside the screen and not on it, so that it is not hidden along with the
    // screen, which starts out hidden.
    ui::Holder<MicroTuningGate>(canvas).microController = &screen;
    screen.audioSource = &screen.node().Add<AudioSource>();
    screen.colorGreen = ui::kGreen.face;
    screen.colorRed = ui::kRed.face;

    Node& panel = ui::Panel(screen, "panel", {.size = {980, 1560}})->node();
    ui::Ribbon(panel, "MicroTuningTitle", {{0, 4}, {760, 0}, ui::kTop});
    screen.freqText = ui::Label(panel, "freqText", {.at = {0, 650}, .fontSize = 40});
    screen.detectMeter = BuildMeter(panel, "processingImageDetect", "MicroTuningDetect", 560);
    screen.recordMeter = BuildMeter(panel, "processingImageRecord", "MicroTuningRecord", 460);
    screen.detectTickObject = BuildTick(panel, "detectTickObject", "MicroTuningDetect", -330);
    screen.recordTickObject = BuildTick(panel, "recordTickObject", "MicroTuningRecord", -110);
    screen.recordingTickObject = BuildTick(panel, "recordingTickObject", "MicroTuningRecording", 110);
    screen.playingTickObject = BuildTick(panel, "playingTickObject", "MicroTuningPlaying", 330);
    screen.thresholdStartRecordField = BuildSetting(panel, "thresholdStartRecordField", "MicroTuningStart", 0);
    screen.thresholdStopRecordField = BuildSetting(panel, "thresholdStopRecordField", "MicroTuningStop", 1);
    screen.thresholdField = BuildSetting(panel, "thresholdField", "MicroTuningFloor", 2);
    screen.numberFrameExitDetectField = BuildSetting(panel, "numberFrameExitDetectField", "MicroTuningQuiet", 3);
    screen.numberMaxProcessingLineField = BuildSetting(panel, "numberMaxProcessingLineField", "MicroTuningFull", 4);

    const auto button = [&panel](const char* name, const char* term, float x, ui::Paint paint) {
        return ui::Button(panel, name,
                          {.at = {x, -620}, .size = {280, 150}, .paint = paint, .term = term, .fontSize = 48});
    };
    screen.refreshSceneButton = button("refreshSceneButton", "MicroTuningRestart", -300, ui::kBlue);
    screen.recordButton = button("recordButton", "MicroTuningRecord", 0, ui::kRed);
    screen.saveSettingButton = button("saveSettingButton", "MicroTuningSave", 300, ui::kGreen);
}

}  // namespace wk
