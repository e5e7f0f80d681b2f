#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/SdlSubsystem.h"
#include "engine/audio/AudioDevice.h"

namespace wk {

/// The default sound output; silent when there is none. Music is streamed, effects are decoded when first played.
class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(const std::filesystem::path& assets);
    ~SdlAudio() override;

    bool IsOpen() const { return isOpen_; }
    /// Holds every voice where it is.
    void SetSuspended(bool isSuspended);

    Voice Play(const AudioClip& clip, const Playback& playback) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    static constexpr int kChannelCount = 32;

    /// Interleaved, in the mixer's format.
    using Pcm = std::shared_ptr<const std::vector<Sint16>>;

    struct Channel {
        Voice voice = kNoVoice;
        Pcm pcm;
        Mix_Chunk chunk{};
    };

    bool Stream(const AudioClip& clip, const Playback& playback, Voice voice);
    bool PlayOnChannel(const AudioClip& clip, const Playback& playback, Voice voice);
    Pcm PcmOf(const AudioClip& clip);
    std::string FileOf(const AudioClip& clip) const;

    SdlSubsystem sdl_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    bool isOpen_ = false;
    Voice lastVoice_ = kNoVoice;
    std::array<Channel, kChannelCount> channels_;
    std::map<std::string, Pcm> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    Voice musicVoice_ = kNoVoice;
};

}  // namespace wk
