/*
 * Runs the tuning screen: a repeating timer shows the loudness on a meter, while the record button
 * starts a routine that catches one take and plays it back. The settings travel between
 * preferences, fields and members through ForEachSetting, so loading and saving share one list.
 * Both the meter and the recorder depend on `isRecording` and on the capture that RestartCapture
 * renews.
 */
#include "talking/voice/MicroController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/SceneNames.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"
#include "platform/Permissions.h"

namespace wk {
namespace {

constexpr float kMeterPeriod = 0.05f;
constexpr float kMeterSeconds = 0.2f;
constexpr char kMeterTween[] = "processingImageRecord";

// The current value is the fallback, so a key that was not saved leaves the member's default in
// place.
void Load(const char* key, float& value) { value = Prefs().GetFloat(key, value); }
void Load(const char* key, int& value) { value = Prefs().GetInt(key, value); }

// What is not a number leaves the value as it was.
void Store(const char* key, std::string_view text, float& value) {
    Prefs().SetFloat(key, value = ParseFloat(text).value_or(value));
}
void Store(const char* key, std::string_view text, int& value) {
    Prefs().SetInt(key, value = ParseInt(text).value_or(value));
}

}  // namespace

// These replace the base class's 2 before Start loads the settings, so they are the defaults when
// nothing is stored.
MicroController::MicroController() {
    thresholdStartRecord = 0.3f;
    thresholdStopRecord = 0.1f;
}

// `visit` must accept both float and int values, which is why the callers pass generic lambdas and
// Load and Store have an overload for each.
void MicroController::ForEachSetting(auto visit) {
    visit("thresholdStartRecord", thresholdStartRecord, *thresholdStartRecordField);
    visit("thresholdStopRecord", thresholdStopRecord, *thresholdStopRecordField);
    visit("threshold", threshold, *thresholdField);
    visit("numberFrameExitDetect", numberFrameExitDetect, *numberFrameExitDetectField);
    visit("numberMaxProcessingLine", numberMaxProcessingLine, *numberMaxProcessingLineField);
}

void MicroController::Start() {
    LoadSettings();
    refreshSceneButton->onClick.Add(this, [] { Scenes::Load(kLoadingScene); });
    saveSettingButton->onClick.Add(this, &MicroController::SaveSettings);
    recordButton->onClick.Add(this, [this] {
        DebugCustom::Log("Waiting Start Record");
        // A second press abandons the running take. RecordOnce then begins with RestartCapture,
        // which clears what the stopped routine left behind.
        StopAllRoutines();
        StartRoutine(RecordOnce());
    });
    RestartCapture();
    // The rate is known only after RestartCapture has opened the microphone. Without one it reads
    // 0.
    freqText->SetText(Format("{0} Hz", detector.maxFreq));
    InvokeRepeating("ShowLoudness", kMeterPeriod, kMeterPeriod, [this] { ShowLoudness(); });
}

void MicroController::LoadSettings() {
    ForEachSetting([](const char* key, auto& value, InputField& field) {
        Load(key, value);
        field.SetText(fmt::to_string(value));
    });
}

void MicroController::SaveSettings() {
    ForEachSetting([](const char* key, auto& value, InputField& field) { Store(key, field.GetText(), value); });
    Prefs().Save();
    // Reloading writes the values in use back to the fields, so text that was not a number gives
    // way to the number kept.
    LoadSettings();
}

void MicroController::ShowLoudness() {
    float loudness = Loudness();
    if (loudness < threshold) loudness = 0;
    const Meter& meter = isRecording ? recordMeter : detectMeter;
    // With a full mark of 3, a loudness of 1.5 fills half the bar. The lower bound of 1 prevents a
    // division by zero.
    const float share = Clamp01(loudness / static_cast<float>(std::max(1, numberMaxProcessingLine)));
    // Readings come every 0.05 seconds but a tween lasts 0.2, so the previous one is stopped
    // before it can pull the bar elsewhere.
    Tweens::Kill(kMeterTween);
    Tweens::Field(*meter.bar, meter.bar->fillAmount, share, kMeterSeconds).SetId(kMeterTween);
    meter.bar->color = loudness >= thresholdStartRecord ? colorRed : colorGreen;
    meter.number->SetText(fmt::format("{:.2f}", loudness));
}

void MicroController::ShowTick(const Node* tick) {
    for (Node* each : {detectTickObject, recordTickObject, recordingTickObject, playingTickObject})
        each->SetActive(each == tick);
}

void MicroController::RestartCapture() {
    // This has to come first, since RefreshDetectMicrophone does nothing during a recording.
    isRecording = false;
    audioSource->Stop();
    RefreshDetectMicrophone();
    ShowTick(detectTickObject);
}

Routine MicroController::RecordOnce() {
    RestartCapture();
    ShowTick(recordTickObject);
    co_await WaitForVoice();
    isRecording = true;
    ShowTick(recordingTickObject);
    co_await WaitForSilence();
    audioSource->Play(FinishTake());
    ShowTick(playingTickObject);
    co_await Seconds(audioSource->clip.Length());
    RestartCapture();
}

void MicroTuningGate::RequestMicrophone() {
    Service<Permissions>().Request(Permissions::kMicrophone,
                                   [screen = Handle(microController)](Permissions::Answer answer) {
                                       if (answer != Permissions::Answer::Granted) {
                                           SetFlag(DataGame::stateVoiceTalking, false);
                                       } else if (screen) {
                                           screen->node().SetActive(true);
                                       }
                                   });
}

}  // namespace wk
