#pragma once

#include <string>
#include <vector>

namespace wk {

class Json;

/// The project configuration: the switches and identifiers of this build.
struct InformationProject {
    bool showDebugLog = false;
    /// Off: analytics events are only written to the debug log.
    bool pushFirebase = false;
    bool showAds = false;
    bool isAdsTest = false;
    bool ignoreVideoAds = false;
    /// The build for marketing captures.
    bool setDataMKT = false;
    int versionCodeAndroid = 0;
    int coinFirstGame = 50;
    int coinFirstToTalkingInGame = 500;
    std::string id_Android_AppOpen;
    std::string idAndroidBannerAdmob;
    std::vector<std::string> idAndroidNativeAds;
    /// One for each screen position that can carry a collapsible banner.
    std::vector<std::string> idAndroidBannerCollabs;
    std::string apiKeyAudioAds;
    std::string storeIdAudioAds;
    std::string appKeyAndroidReal;
    /// The native-ad bridge has one object for each entry.
    std::vector<std::string> androidNativeFullKeys;
    std::vector<std::string> androidNativeCollabKeys;
    std::string androidNativeBannerKeys;
    std::string dateBuildSave;
    // What the ad kits are given in test mode.
    std::string appKeyTest;
    std::string idTestAppOpen;
    std::string idTestBanner;
    std::string idTestCollab;
    std::string idTestNative;
    std::string apiKeyAudioAdsTest;
    std::string storeIdAudioAdsTest;

    const std::vector<std::string>& IdNativeAds() const { return idAndroidNativeAds; }

    /// Takes over the members that `values` names. Throws `JsonError` for an unknown name or a wrong kind.
    void Apply(const Json& values);
};

/// The running app's configuration, read from its asset at first use.
InformationProject& Project();

}  // namespace wk
