/*
 * Fills the table of sounds from one JSON object whose keys are spelled exactly like the fields.
 * Two `ReadInto` overloads do the work: the field's type decides whether the value is read as a
 * single clip name or as an array of names. `Load` hands `Parse` to the asset store, which
 * supplies the JSON.
 */
#include "data/AudioClipData.h"

#include "engine/store/Assets.h"

namespace wk {

namespace {

// The value must be a string, which is passed on as the clip's name; the clip in the field is
// replaced.
void ReadInto(AudioClip& clip, const Json& name) { clip = AudioClip::Load(name.String()); }

// Appends an empty clip for each name and fills it in place through the overload above, so the
// list keeps the order of the array. An empty array leaves the list empty.
void ReadInto(std::vector<AudioClip>& clips, const Json& names) {
    for (const Json& name : names.Items()) ReadInto(clips.emplace_back(), name);
}

// A new sound needs three things: a field in the struct, a line here and a key in the asset.
// Without the line the field stays a default clip, and nothing here reports it, just as a key that
// no line reads goes unnoticed.
AudioClipData Parse(const Json& json) {
    AudioClipData data;
    ReadInto(data.gameplayMusicAudioClip, json["gameplayMusicAudioClip"]);
    ReadInto(data.homeMusicAudioClip, json["homeMusicAudioClip"]);
    // This field is a vector, so the value has to be an array even when it holds one name.
    ReadInto(data.completedMusicAudioClips, json["completedMusicAudioClips"]);
    ReadInto(data.smashCompleteMusicAudioClip, json["smashCompleteMusicAudioClip"]);
    ReadInto(data.rankPvpMusicAudioClip, json["rankPvpMusicAudioClip"]);
    ReadInto(data.gameplayPvpMusicAudioClip, json["gameplayPvpMusicAudioClip"]);
    ReadInto(data.hitMouseMusicAudioClip, json["hitMouseMusicAudioClip"]);
    ReadInto(data.gymMusicAudioClip, json["gymMusicAudioClip"]);
    ReadInto(data.tapButtonAudioClip, json["tapButtonAudioClip"]);
    ReadInto(data.tapPlayAudioClip, json["tapPlayAudioClip"]);
    ReadInto(data.tapDoneAudioClip, json["tapDoneAudioClip"]);
    ReadInto(data.tapNextAudioClip, json["tapNextAudioClip"]);
    // Also a vector despite its singular name: the asset must give an array here, not a plain
    // string as for the neighbouring taps.
    ReadInto(data.tapItemsAudioClip, json["tapItemsAudioClip"]);
    ReadInto(data.itemUnlockAudioClip, json["itemUnlockAudioClip"]);
    ReadInto(data.getCoinAudioClip, json["getCoinAudioClip"]);
    ReadInto(data.coinDropAudioClip, json["coinDropAudioClip"]);
    ReadInto(data.transitionAudioClip, json["transitionAudioClip"]);
    ReadInto(data.claimAudioClip, json["claimAudioClip"]);
    ReadInto(data.dapVoCoinAudioClip, json["dapVoCoinAudioClip"]);
    // The third and last of the list fields; its names go through the array overload too.
    ReadInto(data.touchAudioClips, json["touchAudioClips"]);
    ReadInto(data.vaChamAudioClip, json["vaChamAudioClip"]);
    ReadInto(data.laserAudioClip, json["laserAudioClip"]);
    ReadInto(data.sawAudioClip, json["sawAudioClip"]);
    ReadInto(data.kOAudioClip, json["kOAudioClip"]);
    ReadInto(data.hitAttackPvpAudioClip, json["hitAttackPvpAudioClip"]);
    ReadInto(data.swordAttackPvpAudioClip, json["swordAttackPvpAudioClip"]);
    ReadInto(data.winPvpAudioClip, json["winPvpAudioClip"]);
    ReadInto(data.losePvpAudioClip, json["losePvpAudioClip"]);
    ReadInto(data.fightPvpAudioClip, json["fightPvpAudioClip"]);
    ReadInto(data.matchingPvpAudioClip, json["matchingPvpAudioClip"]);
    ReadInto(data.vellantStartPvpAudioClip, json["vellantStartPvpAudioClip"]);
    ReadInto(data.vellantExplosionPvpAudioClip, json["vellantExplosionPvpAudioClip"]);
    ReadInto(data.bomExplosionPvpAudioClip, json["bomExplosionPvpAudioClip"]);
    ReadInto(data.healingPvpAudioClip, json["healingPvpAudioClip"]);
    ReadInto(data.thunderPvpAudioClip, json["thunderPvpAudioClip"]);
    ReadInto(data.cryingAudioClip, json["cryingAudioClip"]);
    ReadInto(data.danhMonsterAudioClip, json["danhMonsterAudioClip"]);
    ReadInto(data.eatChiliAudioClip, json["eatChiliAudioClip"]);
    ReadInto(data.eatingAudioClip, json["eatingAudioClip"]);
    ReadInto(data.lampSwitchAudioClip, json["lampSwitchAudioClip"]);
    ReadInto(data.showerAudioClip, json["showerAudioClip"]);
    ReadInto(data.soapAudioClip, json["soapAudioClip"]);
    ReadInto(data.uongBinhThuocAudioClip, json["uongBinhThuocAudioClip"]);
    ReadInto(data.uongKemVaDoiTrangThaiAudioClip, json["uongKemVaDoiTrangThaiAudioClip"]);
    ReadInto(data.ballCollisionAudioClip, json["ballCollisionAudioClip"]);
    ReadInto(data.dapChuotAudioClip, json["dapChuotAudioClip"]);
    ReadInto(data.chuotChetAudioClip, json["chuotChetAudioClip"]);
    ReadInto(data.mousePassAudioClip, json["mousePassAudioClip"]);
    ReadInto(data.energyRecoverAudioClip, json["energyRecoverAudioClip"]);
    ReadInto(data.practiceCompleteAudioClip, json["practiceCompleteAudioClip"]);
    ReadInto(data.pullUpAudioClip, json["pullUpAudioClip"]);
    ReadInto(data.tapInGymAudioClip, json["tapInGymAudioClip"]);
    ReadInto(data.eXPUpAudioClip, json["eXPUpAudioClip"]);
    ReadInto(data.lightShowAudioClip, json["lightShowAudioClip"]);
    // From here on come four pairs, weak, normal, strong and mighty, each with a BGM and an End
    // clip. Key and field are written out separately on each line, so a copied line must be
    // changed in both places, or one clip is read into another's field.
    ReadInto(data.weakBGMAudioClip, json["weakBGMAudioClip"]);
    ReadInto(data.weakEndAudioClip, json["weakEndAudioClip"]);
    ReadInto(data.normalBGMAudioClip, json["normalBGMAudioClip"]);
    ReadInto(data.normalEndAudioClip, json["normalEndAudioClip"]);
    ReadInto(data.strongBGMAudioClip, json["strongBGMAudioClip"]);
    ReadInto(data.strongEndAudioClip, json["strongEndAudioClip"]);
    ReadInto(data.mightyBGMAudioClip, json["mightyBGMAudioClip"]);
    ReadInto(data.mightyEndAudioClip, json["mightyEndAudioClip"]);
    ReadInto(data.endGameBattleMixAudioClip, json["endGameBattleMixAudioClip"]);
    ReadInto(data.findingBattleMixAudioClip, json["findingBattleMixAudioClip"]);
    ReadInto(data.showMixEnemyBattleMixAudioClip, json["showMixEnemyBattleMixAudioClip"]);
    return data;
}

}  // namespace

AudioClipData AudioClipData::Load() { return Assets::Load("data/audio_clips.json", Parse); }

}  // namespace wk
