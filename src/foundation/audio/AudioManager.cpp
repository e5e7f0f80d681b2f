/*
 * Hands each request to an AudioPlayer on a child node of its own. Sounds and loops share a list
 * that grows when no stopped player of the right type is left and doesn't shrink. Music has a
 * single player, made at the first request and kept outside that list. The two switches mute
 * sources instead of stopping them, so states and callbacks run on in silence.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "foundation/Shortcuts.h"

namespace wk {

void AudioManager::Awake() {
    // An instance that fails to claim the singleton leaves before it reads the switches.
    if (!Claim()) return;
    StateSounds(Flag(DataGame::stateSoundFX, true));
    StateMusic(Flag(DataGame::stateMusic, true));
}

void AudioManager::PlayOneShot(const AudioClip& clip, float volumn, float delay) {
    PlayOneShotReturnRef(clip, volumn, delay);
}

// Once the clip has ended, the player may be handed out for another sound, so a kept pointer must
// not be used to stop it later.
AudioPlayer* AudioManager::PlayOneShotReturnRef(const AudioClip& clip, float volumn, float delay, Callback callback) {
    AudioPlayer& player = FreePlayer(TypeAudio::Sound);
    player.PlayOneShot(clip, volumn, delay, std::move(callback));
    return &player;
}

AudioPlayer* AudioManager::PlayLoopSound(const AudioClip& clip, float volumn, float delay) {
    AudioPlayer& player = FreePlayer(TypeAudio::SoundLoop);
    player.PlayLoop(clip, volumn, delay);
    return &player;
}

void AudioManager::PlayMusicFade(const AudioClip& clip, float volumn, float timeFade, float timeRunning) {
    if (!musicAudioPlayer_) musicAudioPlayer_ = &MakePlayer(TypeAudio::Music);
    // Half the time goes to the fade-out: the default 0.5 gives 0.25 s.
    musicAudioPlayer_->FadeTo(clip, volumn, timeFade / 2, timeRunning);
}

void AudioManager::StateSounds(bool state) {
    stateSoundFX_ = state;
    // The list holds one-shots and loops alike, so this switch covers both.
    for (AudioPlayer* player : listAudioPlayers_) player->audioSource->SetMute(!state);
}

void AudioManager::StateMusic(bool state) {
    stateMusic_ = state;
    if (musicAudioPlayer_) musicAudioPlayer_->audioSource->SetMute(!state);
}

void AudioManager::Pause(TypeAudio type) {
    for (AudioPlayer* player : PlayersOf(type)) player->Pause();
}

void AudioManager::UnPause(TypeAudio type) {
    for (AudioPlayer* player : PlayersOf(type)) player->UnPause();
}

void AudioManager::Stop(TypeAudio type) {
    for (AudioPlayer* player : PlayersOf(type)) player->Stop();
}

AudioPlayer* AudioManager::GetAudioPlayerPlaying() const {
    const auto isPlaying = [](const AudioPlayer* player) {
        return player && player->stateAudio == StateAudio::Playing;
    };
    if (isPlaying(musicAudioPlayer_)) return musicAudioPlayer_;
    const auto found = std::ranges::find_if(listAudioPlayers_, isPlaying);
    return found == listAudioPlayers_.end() ? nullptr : *found;
}

AudioPlayer& AudioManager::FreePlayer(TypeAudio type) {
    for (AudioPlayer* player : listAudioPlayers_) {
        // The type must match because looping is fixed when the player is built. A paused player
        // isn't free, since its owner may still resume it.
        if (player->typeAudio == type && player->stateAudio == StateAudio::Stop) return *player;
    }
    return *listAudioPlayers_.emplace_back(&MakePlayer(type));
}

AudioPlayer& AudioManager::MakePlayer(TypeAudio type) {
    // In the order of TypeAudio, whose value is the index: SoundLoop is 1. A new type needs a name
    // here.
    constexpr const char* kNames[] = {"SoundAudioPlayer", "SoundLoopAudioPlayer", "MusicAudioPlayer"};
    Node& holder = node().AddChild(kNames[static_cast<int>(type)]);
    auto& source = holder.Add<AudioSource>();
    // StateSounds and StateMusic reach only existing players, so a new one takes over the current
    // switch here.
    source.SetMute(!(type == TypeAudio::Music ? stateMusic_ : stateSoundFX_));
    return holder.Add<AudioPlayer>(type, source);
}

std::vector<AudioPlayer*> AudioManager::PlayersOf(TypeAudio type) const {
    // A copy, so that the filter below leaves the real list whole.
    std::vector<AudioPlayer*> players = listAudioPlayers_;
    if (musicAudioPlayer_) players.push_back(musicAudioPlayer_);
    std::erase_if(players, [type](const AudioPlayer* player) { return player->typeAudio != type; });
    return players;
}

}  // namespace wk
