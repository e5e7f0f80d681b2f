#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace wk {

/// Plays nothing, and remembers what it was asked to play.
class RecordingAudio final : public SilentAudio {
public:
    /// The baked clips that were started and not muted, by name.
    std::vector<std::string> sounds;
    /// The last clip made from samples that was started, and how loud.
    AudioClip take;
    float takeVolume = 0;
    int takeCount = 0;

    Voice Play(const AudioClip& clip, const Playback& playback) override {
        if (!clip.IsBaked()) {
            take = clip;
            takeVolume = playback.volume;
            ++takeCount;
        } else if (playback.volume > 0) {
            sounds.push_back(clip.Name());
        }
        return kNoVoice;
    }
};

}  // namespace wk
