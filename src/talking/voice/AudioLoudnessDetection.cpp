/*
 * Opens the first listed microphone and reads loudness, or a copy of the sound, from its buffer.
 * StopMicrophone ends the device but leaves `holdsClip_` set, so the buffer can still be copied.
 * DestroyClipDetect has to clear that flag before another capture can start.
 */
#include "talking/voice/AudioLoudnessDetection.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "platform/Microphone.h"
#include "talking/voice/AudioClipExtension.h"

namespace wk {
namespace {

constexpr int kDefaultRate = 44100;

Microphone& Device() { return Service<Microphone>(); }

}  // namespace

bool AudioLoudnessDetection::hasMicrophone() const { return !Device().Devices().empty(); }

std::string AudioLoudnessDetection::MicrophoneName() const {
    const std::vector<std::string> devices = Device().Devices();
    return devices.empty() ? std::string() : devices.front();
}

void AudioLoudnessDetection::FindMicrophone() const {
    for (const std::string& device : Device().Devices()) Logger::Info("Name: " + device);
}

void AudioLoudnessDetection::StartDetectMicrophone(int lengthClip) {
    if (holdsClip_ || !hasMicrophone()) return;
    const std::string name = MicrophoneName();
    const Microphone::RateCaps caps = Device().Caps(name);
    minFreq = caps.min;
    // A device that reports 0 for both limits is opened at 44100. The rate is kept in `maxFreq`
    // because microphoneClip stamps it on its copy.
    maxFreq = caps.min == 0 && caps.max == 0 ? kDefaultRate : caps.max;
    holdsClip_ = Device().Start(name, lengthClip, maxFreq);
}

void AudioLoudnessDetection::StopMicrophone() {
    if (holdsClip_) Device().End();
}

AudioClip AudioLoudnessDetection::microphoneClip() const {
    if (!holdsClip_) return {};
    const std::span<const float> samples = Device().Samples();
    return AudioClip::FromSamples("Microphone", {samples.begin(), samples.end()}, 1, maxFreq);
}

float AudioLoudnessDetection::GetLoudnessFromMicrophone() const {
    if (!holdsClip_) return 0;
    const int position = Device().Position();
    return GetLoudnessFromAudioClip(position, Device().Samples());
}

float AudioLoudnessDetection::GetLoudnessFromAudioClip(int clipPosition, std::span<const float> samples) const {
    // Too few samples before the position count as silence, as happens right after a start. With a
    // window of 64, position 100 measures samples 36 to 99.
    if (clipPosition < sampleWindow || clipPosition > std::ssize(samples)) return 0;
    float total = 0;
    for (const float sample : samples.first(clipPosition).last(sampleWindow)) total += std::abs(sample);
    return total / static_cast<float>(sampleWindow);
}

// Takes the last sample that is not 0 as the newest one, which holds while the rest of the buffer
// is still zeros.
void AudioLoudnessDetection::SetPositionStartRecord() {
    positionStartRecord = AudioClipExtension::GetPositionStartSilenceFromEnd(Device().Samples());
}

}  // namespace wk
