/*
 * Builds the list of remote keys with their fallbacks from a fixed table, the collab positions and
 * the configured data. `FirebaseRemote` walks this list both to set the defaults and to store the
 * results, so a key absent from it is not copied. The type of each fallback matters as much as its
 * value, for it decides how the key is stored.
 */
#include "foundation/services/RemoteKeys.h"

#include "data/PositionShowCollab.h"
#include "data/RemoteConfigDatas.h"
#include "engine/core/Strings.h"
#include "foundation/DataGame.h"

namespace wk {
namespace {

// Names the flag in the table below; on a marked key, `Store` refuses a value below 0.
constexpr bool kCoins = true;

}  // namespace

std::vector<RemoteKey> ListRemoteKeys(const RemoteConfigDatas& datas) {
    using namespace DataGame;
    // An entry written as 0 is stored as a number and one written as "" as text, so "1,2,2" stays
    // a string. A fallback counts only while the device has no stored value for its key, so
    // changing one here does not alter what is already stored.
    std::vector<RemoteKey> keys{
        {turn_Start_Show_Inter_FBRemote, 2},
        {time_Delay_Show_Inter_Between_InterToInter_FBRemote, 25},
        {time_Delay_Show_Inter_Between_RewardToInter_FBRemote, 0},
        {time_Delay_Show_Inter_Between_OpenAdsToInter_FBRemote, 0},
        {time_Delay_Show_Inter_Between_StartGameToInter_FBRemote, 10},
        {time_Delay_Show_OpenAds_Between_OpenAdsToOpenAds_FBRemote, 0},
        {time_Delay_Show_OpenAds_Between_InterToOpenAds_FBRemote, 0},
        {time_Delay_Show_AudioAds_Between_StartToAudioAds_FBRemote, 15},
        {time_Delay_Show_AudioAds_Between_AudioAdsToAudioAds_FBRemote, 40},
        {timeShowComplete_FBRemote, "1,2,2"},
        {timeDelayGiftDrop_FBRemote, 90},
        {isAutoShowPopupAllScreen_FBRemote, 0},
        {secondProcessingDanceCollectCoin_FBRemote, 300, kCoins},
        {coinCollectAfterProcessedDance_FBRemote, 20, kCoins},
        {isHideBanner_FBRemote, 0},
        {isHideGameMix, 0},
        {turnUnlockTalking_FBRemote, 5},
        {idMainMonsterPick_FBRemote, 0},
        {isShowMicroPhoneTalking_FBRemote, 1},
        {isChangeMusic_FBRemote, 0},
        {idHeadsHide_FBRemote, ""},
        {idEyesHide_FBRemote, ""},
        {idMouthsHide_FBRemote, ""},
        {idAccsHide_FBRemote, ""},
        {idBodysHide_FBRemote, ""},
        {isShowBannerCollap_FBRemote, 1},
        {isPushAudioAds_FBRemote, 0},
        {isShowAudioAds_FBRemote, 1},
        {isShowCMPAfterATTNotAuthor_FBRemote, 1},
    };
    // The index is cast to the enum, so the enum's values must run from 0 in step with the names.
    // Each position falls back to 1.
    for (std::size_t position = 0; position < kPositionShowCollabNames.size(); ++position) {
        keys.push_back({GetNamePositionShowCollabRemote(static_cast<PositionShowCollab>(position)), 1});
    }
    for (const RemoteConfigData& data : datas.remoteConfigDatasList) {
        RemoteKey& key = keys.emplace_back(std::string(KeyOf(data.remoteConfigDataEnum)), data.valueDefault);
        // The entry starts with its default as text. For an `Int` it is replaced by the parsed
        // number, so "12" becomes 12 and text that is no number becomes 0. The reference is used
        // up before the next `emplace_back`, which may move the entries.
        if (data.typeRemoteConfig == TypeRemoteConfig::Int) key.fallback = ParseInt(data.valueDefault).value_or(0);
    }
    return keys;
}

}  // namespace wk
