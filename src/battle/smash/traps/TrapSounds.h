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

/// Lets something happen at most once in so many seconds of game time.
class Throttle {
public:
    explicit Throttle(float seconds) : seconds_(seconds) {}

    /// True when it may happen now, which starts the next wait.
    bool Pass();

private:
    float seconds_;
    double readyAt_ = 0;
};

inline constexpr float kSecondsBetweenHitSounds = 0.2f;

}  // namespace wk
