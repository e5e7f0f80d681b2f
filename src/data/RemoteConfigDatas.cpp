/*
 * Ties remote settings to their text keys and reads their types and defaults from JSON. Load takes
 * the members of the file one by one, and ParseEntry resolves the name and picks the type from the
 * value. KeyOf searches the same table in the other direction, so both directions agree.
 */
#include "data/RemoteConfigDatas.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/store/Assets.h"

namespace wk {

namespace {

using enum RemoteConfigDataEnum;

// A new enum entry needs a row here: without one, KeyOf gives an empty view and ParseKey rejects
// the name.
constexpr std::pair<RemoteConfigDataEnum, std::string_view> kKeys[] = {
    {interAds_isShowInter_FBRemote, "interAds_isShowInter_FBRemote"},
    {interAds_typeShow_2NativeFull_FBRemote, "interAds_typeShow_2NativeFull_FBRemote"},
    {openAds_isShowOpenAds_FBRemote, "openAds_isShowOpenAds_FBRemote"},
    {openAds_timeDelayShowOpenAds_Between_RewardToOpenAds_FBRemote,
     "openAds_timeDelayShowOpenAds_Between_RewardToOpenAds_FBRemote"},
    {openAds_turnStart_ShowOpenAds_FBRemote, "openAds_turnStart_ShowOpenAds_FBRemote"},
    {openAds_ABTestInSplash_FBRemote, "openAds_ABTestInSplash_FBRemote"},
    {bannerAds_isShowBanner_FBRemote, "bannerAds_isShowBanner_FBRemote"},
    {nativeAds_IsShowCTA_NativeFull_FBRemote, "nativeAds_IsShowCTA_NativeFull_FBRemote"},
    {nativeAds_IsShowCTA_NativeCollab_FBRemote, "nativeAds_IsShowCTA_NativeCollab_FBRemote"},
    {mrecBanner_IsShowMREC_FBRemote, "mrecBanner_IsShowMREC_FBRemote"},
};

RemoteConfigDataEnum ParseKey(const std::string& name) {
    for (const auto& [entry, key] : kKeys) {
        if (key == name) return entry;
    }
    // One unknown name ends the parsing, so no shortened list is returned.
    throw JsonError("unknown remote key \"" + name + "\"");
}

/// An entry takes its type from its default.
RemoteConfigData ParseEntry(const Json::Member& member) {
    const RemoteConfigDataEnum key = ParseKey(member.name);
    if (member.value.IsString()) return {key, TypeRemoteConfig::String, member.value.String()};
    // The number is kept as text, 30 as "30", so both types share one field.
    return {key, TypeRemoteConfig::Int, std::to_string(member.value.Int())};
}

}  // namespace

std::string_view KeyOf(RemoteConfigDataEnum entry) {
    for (const auto& [listed, key] : kKeys) {
        if (listed == entry) return key;
    }
    return {};
}

RemoteConfigDatas RemoteConfigDatas::Load() {
    return Assets::Load("data/remote_config.json", [](const Json& json) {
        RemoteConfigDatas datas;
        for (const Json::Member& member : json.Members()) datas.remoteConfigDatasList.push_back(ParseEntry(member));
        return datas;
    });
}

}  // namespace wk
