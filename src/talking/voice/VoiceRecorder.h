#pragma once

#include "engine/scene/Component.h"
#include "talking/voice/AudioLoudnessDetection.h"

namespace wk {

class AudioSource;

/// The steps of catching something said, shared by the pet and the tuning screen. A take stays in memory.
class VoiceRecorder : public Component {
public:
    AudioLoudnessDetection detector;
    /// The capture buffer, in seconds.
    int lengthClip = 60;
    float loudnessSensibility = 100;
    float thresholdStartRecord = 2;
    float thresholdStopRecord = 2;
    /// The quiet readings in a row that end a take.
    int numberFrameExitDetect = 20;
    bool isRecording = false;
    /// Plays the take back.
    AudioSource* audioSource = nullptr;

    /// Starts a capture unless one is held, and has it renewed before its buffer wraps.
    void StartDetectMicrophone();
    void RefreshDetectMicrophone();

protected:
    float Loudness() const { return detector.GetLoudnessFromMicrophone() * loudnessSensibility; }
    /// Ends at the start of a take, which it marks.
    Routine WaitForVoice();
    Routine WaitForSilence();
    /// Ends the capture and cuts the take out of it.
    AudioClip FinishTake();
    void DropCapture();
};

}  // namespace wk
