#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wk {

/// Captures from the first microphone and measures how loud it is.
class AudioLoudnessDetection {
public:
    int sampleWindow = 64;
    int minFreq = 0;
    int maxFreq = 0;
    /// The sample at which the current take starts.
    int positionStartRecord = 0;

    bool hasMicrophone() const;
    /// Empty when there is none.
    std::string MicrophoneName() const;
    /// Logs the devices.
    void FindMicrophone() const;

    /// Does nothing while a capture is held, even one that has ended.
    void StartDetectMicrophone(int lengthClip);
    void StopMicrophone();
    void DestroyClipDetect() { holdsClip_ = false; }
    /// A copy of the whole capture buffer; no clip when none is held.
    AudioClip microphoneClip() const;

    float GetLoudnessFromMicrophone() const;
    /// The mean size of the `sampleWindow` samples before `clipPosition`.
    float GetLoudnessFromAudioClip(int clipPosition, std::span<const float> samples) const;
    void SetPositionStartRecord();

private:
    bool holdsClip_ = false;
};

}  // namespace wk
