/*
 * Keeps the position in one clip by arithmetic on the real clock, and uses the device only to make
 * it heard. Play, UnPause and SetTime all start a fresh voice through PlayFrom, and Silence gives
 * the old one up. Play works on a copy of `clip`, so changing that field does not disturb what is
 * playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/RunState.h"

namespace wk {

AudioSource::AudioSource() : device_(Service<AudioDevice>()) {}

AudioSource::~AudioSource() { Silence(); }

void AudioSource::Play() {
    Stop();
    // Whatever plays has a length above 0, which the `fmod` in `GetTime` relies on.
    if (clip.Length() <= 0) return;
    current_ = clip;
    isLooping_ = loop;
    PlayFrom(0);
}

void AudioSource::Play(AudioClip newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the change of state, since `GetTime` returns `pausedAt_` once paused.
    pausedAt_ = GetTime();
    state_ = State::Paused;
    Silence();
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) PlayFrom(pausedAt_);
}

void AudioSource::Stop() {
    Silence();
    state_ = State::Stopped;
    current_ = {};
}

bool AudioSource::IsPlaying() const {
    // `state_` stays Playing after a clip has run out; only the clock tells that it has ended.
    return state_ == State::Playing && (isLooping_ || Time::Now(TimeBase::Real) - startedAt_ < current_.Length());
}

float AudioSource::GetTime() const {
    if (state_ == State::Paused) return pausedAt_;
    if (!IsPlaying()) return 0;
    return static_cast<float>(std::fmod(Time::Now(TimeBase::Real) - startedAt_, current_.Length()));
}

void AudioSource::SetTime(float seconds) {
    seconds = std::clamp(seconds, 0.0f, current_.Length());
    if (state_ == State::Paused) {
        pausedAt_ = seconds;
    } else if (IsPlaying() && seconds != GetTime()) {
        PlayFrom(seconds);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    device_.SetVolume(voice_, HeardVolume());
}

void AudioSource::SetMute(bool isMuted) {
    isMuted_ = isMuted;
    device_.SetVolume(voice_, HeardVolume());
}

void AudioSource::PlayFrom(float seconds) {
    Silence();
    state_ = State::Playing;
    // The moment at which the clip would have been at its beginning: starting from 3 at time 100
    // stores 97, so at time 105 the position is 8, or 3 in a looping clip of 5 seconds.
    startedAt_ = Time::Now(TimeBase::Real) - seconds;
    voice_ = device_.Play(current_, {.volume = HeardVolume(), .loop = isLooping_, .fromSeconds = seconds});
}

void AudioSource::Silence() {
    if (voice_ != AudioDevice::kNoVoice) device_.Stop(std::exchange(voice_, AudioDevice::kNoVoice));
}

}  // namespace wk
