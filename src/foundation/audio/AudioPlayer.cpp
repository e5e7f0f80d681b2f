/*
 * Keeps a player's state in step with its audio source. The state and the wanted clip change at
 * the request, while the source may follow after a delay or a fade. Timers carry the player's own
 * id so that pausing holds them together with the sound, and stopping kills them.
 */
#include "foundation/audio/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace wk {

namespace {

// Shared by all players, which is enough while AudioManager fades only its one music player.
constexpr const char* kFadeId = "FadeMusic";

}  // namespace

AudioPlayer::AudioPlayer(TypeAudio type, AudioSource& source) : typeAudio(type), audioSource(&source) {
    source.loop = type != TypeAudio::Sound;
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume, float delay, Callback ended) {
    Begin(clip, volume, delay);
    const auto finish = [this, ended = std::move(ended)] {
        // Set free before `ended` runs, so a sound started from there may take this same player.
        stateAudio = StateAudio::Stop;
        audioSource->Stop();
        Call(ended);
    };
    // Counts from the request: a delay of 0.5 s and a clip of 2 s finish after 2.5 s. It shares
    // its id with the delayed start in Begin, so both pause together.
    Tweens::Delay(*this, delay + clip.Length(), finish, TimeBase::Real).SetId(TimerId());
}

void AudioPlayer::PlayLoop(const AudioClip& clip, float volume, float delay) { Begin(clip, volume, delay); }

void AudioPlayer::FadeTo(const AudioClip& clip, float volume, float fadeSeconds, float fromSeconds) {
    if (stateAudio == StateAudio::Playing && wanted_ == clip) return;
    // Otherwise the end of an older fade would start `wanted_` a second time.
    Tweens::Kill(kFadeId);
    wanted_ = clip;
    stateAudio = StateAudio::Playing;
    // Say A plays, B is requested and A is asked for again during the fade: A returns to full
    // volume without restarting.
    if (audioSource->IsPlaying() && audioSource->clip == clip) {
        // It was on its way out, and stays after all.
        audioSource->SetVolume(volume);
        return;
    }
    const auto setLevel = [this](float level) { audioSource->SetVolume(level); };
    const auto startNew = [this, volume, fromSeconds] {
        audioSource->SetVolume(volume);
        audioSource->Play(wanted_);
        if (fromSeconds > 0) audioSource->SetTime(fromSeconds);
    };
    // With nothing heard there is nothing to fade out, and a wait would only be silence.
    if (!audioSource->IsPlaying()) return startNew();
    Tweens::Value(*this, audioSource->Volume(), 0, fadeSeconds, setLevel).Real().SetId(kFadeId).OnComplete(startNew);
}

void AudioPlayer::Stop() {
    stateAudio = StateAudio::Stop;
    // The end timer goes too, so `ended` doesn't run.
    Tweens::Kill(*this);
    audioSource->Stop();
}

void AudioPlayer::Pause() {
    if (stateAudio != StateAudio::Playing) return;
    // The new piece takes over first, so that it is the one that resumes.
    if (typeAudio == TypeAudio::Music) Tweens::Complete(kFadeId);
    stateAudio = StateAudio::Pause;
    audioSource->Pause();
    // If the timer ran on, it would end the clip while it is paused.
    Tweens::Pause(TimerId());
}

void AudioPlayer::UnPause() {
    if (stateAudio != StateAudio::Pause) return;
    stateAudio = StateAudio::Playing;
    audioSource->UnPause();
    Tweens::Resume(TimerId());
}

void AudioPlayer::Begin(const AudioClip& clip, float volume, float delay) {
    stateAudio = StateAudio::Playing;
    // Kept as a copy, since the delayed start reads it after this call has returned.
    wanted_ = clip;
    audioSource->SetVolume(volume);
    if (delay > 0) {
        Tweens::Delay(
            *this, delay, [this] { audioSource->Play(wanted_); }, TimeBase::Real)
            .SetId(TimerId());
    } else {
        audioSource->Play(clip);
    }
}

std::string AudioPlayer::TimerId() const { return Tweens::IdOf(*this, "Play"); }

}  // namespace wk
