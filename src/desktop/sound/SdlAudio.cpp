/*
 * Plays audio clips through SDL_mixer by one of two routes. Play numbers a request and offers it
 * first to the mixer's single music stream, then to a free channel, where the whole clip lies in
 * memory as 16-bit stereo samples. SetVolume and Stop find a sound again by that number, so one
 * whose channel has since been reused matches nothing. Decoded effects are kept by name and shared
 * with the channels that play them.
 */
#include "desktop/sound/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/audio/AudioClip.h"

namespace wk {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

// The mixer's scale runs to 128, so a volume of 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool IsMusic(const AudioClip& clip) { return clip.IsBaked() && clip.Name().starts_with("music/"); }

// The mixer converts the file to the format of the opened device, which is why the bytes can be
// read as Sint16. A file that cannot be loaded gives an empty vector.
std::vector<Sint16> Decode(const std::string& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) {
        std::cerr << "wobblekin: cannot play " << file << ": " << Mix_GetError() << '\n';
        return {};
    }
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(Sint16)};
}

std::vector<Sint16> Convert(const AudioClip& clip) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, clip.Channels(), clip.Frequency(), AUDIO_S16SYS, kStereo, kRate),
        SDL_FreeAudioStream);
    const auto samples = clip.Samples();
    if (!stream || SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size_bytes())) != 0) {
        return {};
    }
    // Without the flush the stream could hold back the last samples while it waits for more input
    // to resample.
    SDL_AudioStreamFlush(stream.get());
    const int bytes = SDL_AudioStreamAvailable(stream.get());
    std::vector<Sint16> pcm(bytes / sizeof(Sint16));
    SDL_AudioStreamGet(stream.get(), pcm.data(), bytes);
    return pcm;
}

/// The mixer starts a channel only at its beginning, so the beginning is cut off, or for a loop moved to the end.
std::vector<Sint16> StartingAt(std::vector<Sint16> pcm, const AudioDevice::Playback& playback) {
    // Rounding to whole frames before the factor of two keeps left and right in place: 0.5 seconds
    // skips 22050 frames, or 44100 samples. A start past the end leaves nothing of a single play,
    // while a loop begins at its beginning.
    const auto skipped = std::min(std::ssize(pcm), std::lround(playback.fromSeconds * kRate) * kStereo);
    std::ranges::rotate(pcm, pcm.begin() + skipped);
    if (!playback.loop) pcm.resize(pcm.size() - skipped);
    return pcm;
}

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& assets) : folder_(assets / "audio") {
    // The final 0 allows no change of format, so the mixer converts for the hardware and the
    // constants above hold everywhere.
    isOpen_ = sdl_ && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (isOpen_) Mix_AllocateChannels(kChannelCount);
}

SdlAudio::~SdlAudio() {
    if (!isOpen_) return;
    // The music has to be freed while the mixer is still open; as a member it would otherwise
    // outlive it.
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::SetSuspended(bool isSuspended) {
    if (!isOpen_) return;
    constexpr int kAllChannels = -1;
    if (isSuspended) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

AudioDevice::Voice SdlAudio::Play(const AudioClip& clip, const Playback& playback) {
    if (!isOpen_) return kNoVoice;
    const Voice voice = ++lastVoice_;
    return Stream(clip, playback, voice) || PlayOnChannel(clip, playback, voice) ? voice : kNoVoice;
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    if (voice == kNoVoice) return;
    if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
    for (int index = 0; index < kChannelCount; ++index) {
        if (channels_[index].voice == voice) Mix_Volume(index, MixerVolume(volume));
    }
}

void SdlAudio::Stop(Voice voice) {
    if (voice == kNoVoice) return;
    // Freeing the music also halts it.
    if (voice == musicVoice_) music_.reset();
    for (int index = 0; index < kChannelCount; ++index) {
        if (channels_[index].voice != voice) continue;
        // The channel is halted before its samples are let go, because the mixer reads them in
        // place.
        Mix_HaltChannel(index);
        channels_[index] = {};
    }
}

bool SdlAudio::Stream(const AudioClip& clip, const Playback& playback, Voice voice) {
    // The mixer has one stream: a second piece at the same time is decoded like an effect.
    if (!IsMusic(clip) || Mix_PlayingMusic()) return false;
    music_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    musicVoice_ = voice;
    Mix_VolumeMusic(MixerVolume(playback.volume));
    // Here the count is of plays, so 1 means once; for a channel it is of repeats, so 0 means
    // once.
    return music_ && Mix_FadeInMusicPos(music_.get(), playback.loop ? kForever : 1, 0, playback.fromSeconds) == 0;
}

bool SdlAudio::PlayOnChannel(const AudioClip& clip, const Playback& playback, Voice voice) {
    constexpr int kAnyGroup = -1;
    const int index = Mix_GroupAvailable(kAnyGroup);
    if (index < 0) return false;
    Pcm pcm = PcmOf(clip);
    // The cut is made on a copy, since the samples may be shared through effects_.
    if (playback.fromSeconds > 0) pcm = std::make_shared<const std::vector<Sint16>>(StartingAt(*pcm, playback));
    if (pcm->empty()) return false;

    // The mixer only reads what a chunk points to.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<Sint16*>(pcm->data()));
    const auto size = static_cast<Uint32>(pcm->size() * sizeof(Sint16));
    Channel& channel = channels_[index];
    // The slot is free, so nothing reads the samples it held before. Moving the pointer leaves the
    // data where `bytes` points.
    channel = {voice, std::move(pcm), {.allocated = 0, .abuf = bytes, .alen = size, .volume = MIX_MAX_VOLUME}};
    Mix_Volume(index, MixerVolume(playback.volume));
    return Mix_PlayChannel(index, &channel.chunk, playback.loop ? kForever : 0) >= 0;
}

SdlAudio::Pcm SdlAudio::PcmOf(const AudioClip& clip) {
    if (const auto known = effects_.find(clip.Name()); clip.IsBaked() && known != effects_.end()) return known->second;
    Pcm pcm = std::make_shared<const std::vector<Sint16>>(clip.IsBaked() ? Decode(FileOf(clip)) : Convert(clip));
    // Music that had to be decoded is not kept, nor is a clip that is not baked.
    if (clip.IsBaked() && !IsMusic(clip)) effects_.emplace(clip.Name(), pcm);
    return pcm;
}

std::string SdlAudio::FileOf(const AudioClip& clip) const { return folder_ / (clip.Name() + ".ogg"); }

}  // namespace wk
