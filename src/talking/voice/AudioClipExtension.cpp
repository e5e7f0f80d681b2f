/*
 * Cuts and amplifies clips by copying samples into new ones, so the source stays as it was.
 * TrimSilence looks for the outermost samples that are not 0 and hands their positions to
 * TrimFromTo, which does the cutting.
 */
#include "talking/voice/AudioClipExtension.h"

#include <algorithm>
#include <vector>

namespace wk {

namespace AudioClipExtension {
namespace {

constexpr float kFullScale = 1;

bool IsSound(float sample) { return sample != 0; }

int FirstSound(std::span<const float> samples) {
    const auto found = std::ranges::find_if(samples, IsSound);
    return found == samples.end() ? 0 : static_cast<int>(found - samples.begin());
}

}  // namespace

AudioClip TrimFromTo(const AudioClip& clip, int positionFrom, int positionTo) {
    const std::span<const float> samples = clip.Samples();
    const int size = static_cast<int>(samples.size());
    // `end` is one past the last sample kept: in a clip of ten, positions 2 to 5 give `end` 6 and
    // four samples. A start beyond `end` is pulled back to it and gives an empty clip.
    const int end = positionTo < 0 || positionTo >= size ? size : positionTo + 1;
    const int begin = std::clamp(positionFrom, 0, end);
    return AudioClip::FromSamples("TrimmedClip", {samples.begin() + begin, samples.begin() + end}, clip.Channels(),
                                  clip.Frequency());
}

AudioClip TrimSilence(const AudioClip& clip, TypeTrim typeTrim) {
    const int from = typeTrim == TypeTrim::End ? 0 : FirstSound(clip.Samples());
    const int to = typeTrim == TypeTrim::Start ? kToTheEnd : GetPositionStartSilenceFromEnd(clip.Samples());
    return TrimFromTo(clip, from, to);
}

int GetPositionStartSilenceFromEnd(std::span<const float> samples) {
    const auto found = std::find_if(samples.rbegin(), samples.rend(), IsSound);
    // For {0, 0.2, 0, 0} the distance is 2 and the result 1. An empty span gives -1, which
    // TrimFromTo reads as kToTheEnd.
    return static_cast<int>(found == samples.rend() ? std::ssize(samples) : samples.rend() - found) - 1;
}

AudioClip ChangeVolumnAudioClip(const AudioClip& clip, float percent) {
    std::vector<float> samples(clip.Samples().begin(), clip.Samples().end());
    for (float& sample : samples) sample = std::clamp(sample * percent, -kFullScale, kFullScale);
    return AudioClip::FromSamples("ChangeVolumnClip", std::move(samples), clip.Channels(), clip.Frequency());
}

}  // namespace AudioClipExtension

}  // namespace wk
