/*
 * Declares a plain table of audio clips, grouped by the part of the game they belong to, and the
 * function that fills it from an asset. Most entries hold one clip, while a few hold a list. The
 * loader looks each field up under its own name, so renaming a field here means changing the
 * loader's line, and also the asset's key if the two are to stay alike.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace wk {

/// Every piece of music and every sound that the game asks for by name.
struct AudioClipData {
    // Music
    AudioClip gameplayMusicAudioClip;
    AudioClip homeMusicAudioClip;
    // A list that may be empty, as the loader does not demand an entry; check before picking one
    // from it.
    std::vector<AudioClip> completedMusicAudioClips;
    AudioClip smashCompleteMusicAudioClip;
    AudioClip rankPvpMusicAudioClip;
    AudioClip gameplayPvpMusicAudioClip;
    AudioClip hitMouseMusicAudioClip;
    AudioClip gymMusicAudioClip;

    // Interface
    AudioClip tapButtonAudioClip;
    AudioClip tapPlayAudioClip;
    AudioClip tapDoneAudioClip;
    AudioClip tapNextAudioClip;
    // A list like `completedMusicAudioClips`, though the name reads like a single clip.
    std::vector<AudioClip> tapItemsAudioClip;
    AudioClip itemUnlockAudioClip;
    AudioClip getCoinAudioClip;
    AudioClip coinDropAudioClip;
    AudioClip transitionAudioClip;
    AudioClip claimAudioClip;
    AudioClip dapVoCoinAudioClip;

    // Smash
    std::vector<AudioClip> touchAudioClips;
    AudioClip vaChamAudioClip;
    AudioClip laserAudioClip;
    AudioClip sawAudioClip;
    AudioClip kOAudioClip;

    // PvP
    AudioClip hitAttackPvpAudioClip;
    AudioClip swordAttackPvpAudioClip;
    AudioClip winPvpAudioClip;
    AudioClip losePvpAudioClip;
    AudioClip fightPvpAudioClip;
    AudioClip matchingPvpAudioClip;
    AudioClip vellantStartPvpAudioClip;
    AudioClip vellantExplosionPvpAudioClip;
    AudioClip bomExplosionPvpAudioClip;
    AudioClip healingPvpAudioClip;
    AudioClip thunderPvpAudioClip;

    // Pet
    AudioClip cryingAudioClip;
    AudioClip danhMonsterAudioClip;
    AudioClip eatChiliAudioClip;
    AudioClip eatingAudioClip;
    AudioClip lampSwitchAudioClip;
    AudioClip showerAudioClip;
    AudioClip soapAudioClip;
    AudioClip uongBinhThuocAudioClip;
    AudioClip uongKemVaDoiTrangThaiAudioClip;
    AudioClip ballCollisionAudioClip;

    // Hit-the-mouse
    AudioClip dapChuotAudioClip;
    AudioClip chuotChetAudioClip;
    AudioClip mousePassAudioClip;

    // Gym and muscle contest
    AudioClip energyRecoverAudioClip;
    AudioClip practiceCompleteAudioClip;
    AudioClip pullUpAudioClip;
    AudioClip tapInGymAudioClip;
    AudioClip eXPUpAudioClip;
    AudioClip lightShowAudioClip;
    // The End clip of each strength follows its BGM clip, from weak up to mighty.
    AudioClip weakBGMAudioClip;
    AudioClip weakEndAudioClip;
    AudioClip normalBGMAudioClip;
    AudioClip normalEndAudioClip;
    AudioClip strongBGMAudioClip;
    AudioClip strongEndAudioClip;
    AudioClip mightyBGMAudioClip;
    AudioClip mightyEndAudioClip;

    // Dance duel
    AudioClip endGameBattleMixAudioClip;
    AudioClip findingBattleMixAudioClip;
    AudioClip showMixEnemyBattleMixAudioClip;

    // Builds a new table and returns it by value, so whoever calls this owns the result and should
    // keep it rather than load again for each sound.
    static AudioClipData Load();
};

}  // namespace wk
