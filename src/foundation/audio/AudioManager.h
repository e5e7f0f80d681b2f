#pragma once

#include <vector>

#include "data/AudioClipData.h"
#include "engine/scene/Singleton.h"
#include "foundation/audio/AudioPlayer.h"

namespace wk {

/// Plays the music and, on as many players as it takes, the sounds.
class AudioManager : public Singleton<AudioManager> {
public:
    AudioClipData audioClipData;

    void PlayOneShot(const AudioClip& clip, float volumn = 1, float delay = 0);
    /// `callback` runs when the sound has played out.
    AudioPlayer* PlayOneShotReturnRef(const AudioClip& clip, float volumn = 1, float delay = 0, Callback callback = {});
    /// The caller stops the player, and then forgets it.
    AudioPlayer* PlayLoopSound(const AudioClip& clip, float volumn = 1, float delay = 0);
    /// The old piece fades out over half of `timeFade`; the new one then starts at full level, at once if none played.
    void PlayMusicFade(const AudioClip& clip, float volumn = 1, float timeFade = 0.5f, float timeRunning = 0);

    /// Switched off, everything plays on unheard.
    void StateSounds(bool state);
    void StateMusic(bool state);
    bool IsSoundOn() const { return stateSoundFX_; }
    bool IsMusicOn() const { return stateMusic_; }

    void Pause(TypeAudio type);
    void UnPause(TypeAudio type);
    void Stop(TypeAudio type);

    /// The music if it plays, else the first sound that does, else null.
    AudioPlayer* GetAudioPlayerPlaying() const;

protected:
    void Awake() override;

private:
    AudioPlayer& FreePlayer(TypeAudio type);
    AudioPlayer& MakePlayer(TypeAudio type);
    std::vector<AudioPlayer*> PlayersOf(TypeAudio type) const;

    std::vector<AudioPlayer*> listAudioPlayers_;
    AudioPlayer* musicAudioPlayer_ = nullptr;
    bool stateSoundFX_ = true;
    bool stateMusic_ = true;
};

}  // namespace wk
