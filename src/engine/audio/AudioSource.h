#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace wk {

/// Plays one clip at a time, on real time. It never starts by itself, and stops when its node is deactivated.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Both are read by the next `Play`.
    AudioClip clip;
    bool loop = false;

    /// Starts `clip` from its beginning.
    void Play();
    void Play(AudioClip newClip);
    void Pause();
    void UnPause();
    void Stop();
    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when stopped.
    float GetTime() const;
    /// Moves a clip that is playing or paused.
    void SetTime(float seconds);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return isMuted_; }
    /// A muted source plays on, unheard.
    void SetMute(bool isMuted);

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void PlayFrom(float seconds);
    void Silence();
    float HeardVolume() const { return isMuted_ ? 0 : volume_; }

    AudioDevice& device_;
    AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
    State state_ = State::Stopped;
    AudioClip current_;
    bool isLooping_ = false;
    double startedAt_ = 0;
    float pausedAt_ = 0;
    float volume_ = 1;
    bool isMuted_ = false;
};

}  // namespace wk
