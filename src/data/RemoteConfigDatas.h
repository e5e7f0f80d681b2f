#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wk {

enum class RemoteConfigDataEnum {
    interAds_isShowInter_FBRemote = 5,
    interAds_typeShow_2NativeFull_FBRemote = 20,
    openAds_isShowOpenAds_FBRemote = 30,
    openAds_timeDelayShowOpenAds_Between_RewardToOpenAds_FBRemote = 33,
    openAds_turnStart_ShowOpenAds_FBRemote = 34,
    openAds_ABTestInSplash_FBRemote = 35,
    bannerAds_isShowBanner_FBRemote = 60,
    nativeAds_IsShowCTA_NativeFull_FBRemote = 130,
    nativeAds_IsShowCTA_NativeCollab_FBRemote = 131,
    mrecBanner_IsShowMREC_FBRemote = 140,
    End = 1000,
};

/// The member's name, which is its remote key and its preference key. `End` has none.
std::string_view KeyOf(RemoteConfigDataEnum entry);

enum class TypeRemoteConfig { Int, String };

struct RemoteConfigData {
    RemoteConfigDataEnum remoteConfigDataEnum = RemoteConfigDataEnum::End;
    TypeRemoteConfig typeRemoteConfig = TypeRemoteConfig::Int;
    /// The text of a whole number where the type is `Int`.
    std::string valueDefault;
};

/// The remote keys whose type and default are data.
struct RemoteConfigDatas {
    std::vector<RemoteConfigData> remoteConfigDatasList;

    static RemoteConfigDatas Load();
};

}  // namespace wk
