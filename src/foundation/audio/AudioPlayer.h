#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class AudioSource;

enum class TypeAudio { Sound, SoundLoop, Music };
enum class StateAudio { Stop, Playing, Pause };

/// Plays one clip at a time, on real time. Once stopped it is free, and may be given someone else's sound.
/// A volume is used as given, since the baked clips already set the music beside the effects.
class AudioPlayer : public Component {
public:
    AudioPlayer(TypeAudio type, AudioSource& source);

    const TypeAudio typeAudio;
    /// `Playing` from the request on, also during a delay or a fade.
    StateAudio stateAudio = StateAudio::Stop;
    AudioSource* const audioSource;

    /// `ended` runs when the clip has played out, and not if it is stopped before.
    void PlayOneShot(const AudioClip& clip, float volume, float delay, Callback ended);
    void PlayLoop(const AudioClip& clip, float volume, float delay);
    /// Fades out what plays, then loops `clip` from `fromSeconds`; after silence it starts at once.
    void FadeTo(const AudioClip& clip, float volume, float fadeSeconds, float fromSeconds);

    void Stop();
    void Pause();
    void UnPause();

    bool IsBusyWith(const AudioClip& clip) const { return stateAudio != StateAudio::Stop && wanted_ == clip; }

private:
    void Begin(const AudioClip& clip, float volume, float delay);
    std::string TimerId() const;

    /// The clip of the last request, which the source gets only after the delay or the fade.
    AudioClip wanted_;
};

}  // namespace wk
