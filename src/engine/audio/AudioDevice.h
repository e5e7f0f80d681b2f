#pragma once

namespace wk {

class AudioClip;

/// Makes clips heard. It keeps no time for the game: `AudioSource` does, so that a run is the same without a device.
class AudioDevice {
public:
    /// Names one playing of a clip. Calls for one that has ended do nothing.
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    struct Playback {
        float volume = 1;
        bool loop = false;
        float fromSeconds = 0;
    };

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, const Playback& playback) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

class SilentAudio : public AudioDevice {
public:
    Voice Play(const AudioClip&, const Playback&) override { return kNoVoice; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
};

}  // namespace wk
