#pragma once

#include "engine/core/Color.h"
#include "talking/voice/VoiceRecorder.h"

namespace wk {

class Button;
class Image;
class InputField;
class Text;

/// The developer's screen for tuning the microphone's thresholds.
class MicroController : public VoiceRecorder {
public:
    struct Meter {
        Image* bar = nullptr;
        Text* number = nullptr;
    };

    /// Readings below it show as 0.
    float threshold = 0.1f;
    /// The loudness that fills a meter.
    int numberMaxProcessingLine = 3;

    Button* refreshSceneButton = nullptr;
    Button* recordButton = nullptr;
    Button* saveSettingButton = nullptr;
    Meter detectMeter;
    Meter recordMeter;
    Color colorGreen;
    Color colorRed;
    Node* detectTickObject = nullptr;
    Node* recordTickObject = nullptr;
    Node* recordingTickObject = nullptr;
    Node* playingTickObject = nullptr;
    InputField* thresholdStartRecordField = nullptr;
    InputField* thresholdStopRecordField = nullptr;
    InputField* thresholdField = nullptr;
    InputField* numberFrameExitDetectField = nullptr;
    InputField* numberMaxProcessingLineField = nullptr;
    Text* freqText = nullptr;

    MicroController();

protected:
    void Start() override;
    void OnDisable() override { DropCapture(); }

private:
    /// Calls `visit(key, value, field)` for each tunable value.
    void ForEachSetting(auto visit);
    void LoadSettings();
    void SaveSettings();
    void ShowLoudness();
    void ShowTick(const Node* tick);
    void RestartCapture();
    Routine RecordOnce();
};

/// Asks for the microphone at once, and switches the tuning screen on when it is granted.
class MicroTuningGate : public Component {
public:
    MicroController* microController = nullptr;

    void RequestMicrophone();

protected:
    void Start() override { RequestMicrophone(); }
};

}  // namespace wk
