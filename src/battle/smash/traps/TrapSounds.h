#pragma once

#include "engine/audio/AudioClip.h"

namespace wk {

class AudioPlayer;

/// A trap's running noise, which picks up where it was paused.
class TrapLoop {
public:
    void Play(const AudioClip& clip);
    void Pause();
    void Stop();

private:
    AudioPlayer* player_ = nullptr;
};

inline constexpr float kSecondsBetweenHitSounds = 0.2f;

}  // namespace wk
