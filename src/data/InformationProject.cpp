/*
 * Fills the project configuration by matching the names in a JSON object to the struct's fields.
 * `Project` hands out the one instance held in the run state, and `Apply` can lay further values
 * over it, leaving unnamed fields as they are.
 */
#include "data/InformationProject.h"

#include <map>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "engine/store/Assets.h"

namespace wk {

namespace {

using Texts = std::vector<std::string>;

template <class T>
void ReadInto(T* field, const Json& value) {
    *field = value.As<T>();
}

// Replaces the list instead of adding to it, so values applied later win as they do for single
// fields. For a `Texts*` this overload is preferred to the template.
void ReadInto(Texts* field, const Json& value) {
    field->clear();
    for (const Json& item : value.Items()) field->push_back(item.String());
}

// The initializer does the loading, so merely constructing this type reads the asset.
struct Loaded {
    InformationProject project = Assets::Load("data/project.json", [](const Json& json) {
        InformationProject read;
        read.Apply(json);
        return read;
    });
};

}  // namespace

void InformationProject::Apply(const Json& values) {
    // Each setting needs a row here: without one, its name in the asset is refused as unknown. The
    // pointers lead into this object, so the table is built anew for each call.
    const std::map<std::string, std::variant<bool*, int*, std::string*, Texts*>> fields{
        {"showDebugLog", &showDebugLog},
        {"pushFirebase", &pushFirebase},
        {"showAds", &showAds},
        {"isAdsTest", &isAdsTest},
        {"ignoreVideoAds", &ignoreVideoAds},
        {"setDataMKT", &setDataMKT},
        {"versionCodeAndroid", &versionCodeAndroid},
        {"coinFirstGame", &coinFirstGame},
        {"coinFirstToTalkingInGame", &coinFirstToTalkingInGame},
        {"id_Android_AppOpen", &id_Android_AppOpen},
        {"idAndroidBannerAdmob", &idAndroidBannerAdmob},
        {"idAndroidNativeAds", &idAndroidNativeAds},
        {"idAndroidBannerCollabs", &idAndroidBannerCollabs},
        {"apiKeyAudioAds", &apiKeyAudioAds},
        {"storeIdAudioAds", &storeIdAudioAds},
        {"androidNativeFullKeys", &androidNativeFullKeys},
        {"androidNativeCollabKeys", &androidNativeCollabKeys},
        {"appKeyAndroidReal", &appKeyAndroidReal},
        {"androidNativeBannerKeys", &androidNativeBannerKeys},
        {"appKeyTest", &appKeyTest},
        {"idTestAppOpen", &idTestAppOpen},
        {"idTestBanner", &idTestBanner},
        {"idTestCollab", &idTestCollab},
        {"idTestNative", &idTestNative},
        {"apiKeyAudioAdsTest", &apiKeyAudioAdsTest},
        {"storeIdAudioAdsTest", &storeIdAudioAdsTest},
        {"dateBuildSave", &dateBuildSave},
    };
    for (const Json::Member& member : values.Members()) {
        const auto found = fields.find(member.name);
        // Members before the unknown one have already been written and stay so.
        if (found == fields.end()) throw JsonError("unknown project setting \"" + member.name + "\"");
        std::visit([&member](auto* field) { ReadInto(field, member.value); }, found->second);
    }
}

InformationProject& Project() { return RunState<Loaded>().project; }

}  // namespace wk
