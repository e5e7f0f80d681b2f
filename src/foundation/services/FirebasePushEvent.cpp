/*
 * Builds the names of analytics events, sends them, and logs each launch as a first or a repeated
 * opening. `Init` switches collection on before it logs its own events.
 */
#include "foundation/services/FirebasePushEvent.h"

#include "data/InformationProject.h"
#include "engine/core/RunState.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "foundation/saving/DRUtility.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr std::string_view kUnprefixedEvent = "ad_impression";
constexpr std::chrono::minutes kVisitTimeout{30};

}  // namespace

void FirebasePushEvent::LogEvent(std::string_view valueLog, const AnalyticsParameters& parameters) {
    // The version is padded to at least three digits: 12 gives "VER012_", and 1234 gives
    // "VER1234_".
    const std::string name = valueLog == kUnprefixedEvent
                                 ? std::string(valueLog)
                                 : fmt::format("VER{:03}_{}", Project().versionCodeAndroid, valueLog);
    // With `pushFirebase` off, only the name reaches the debug log; the parameters are dropped.
    if (Project().pushFirebase) {
        Service<AnalyticsKit>().LogEvent(name, parameters);
    } else {
        DebugCustom::Log(name);
    }
}

void FirebasePushEvent::Init() {
    DebugCustom::Log("Enabling data collection.");
    auto& kit = Service<AnalyticsKit>();
    kit.SetCollectionEnabled(true);
    kit.SetVisitTimeout(kVisitTimeout);

    // The presence of the key marks an earlier launch, not its value, so it must be read before
    // the next line writes it.
    const bool isFirstOpen = !Prefs().HasKey(DataGame::pushFBOpenFirst);
    if (isFirstOpen) DRUtility::SetIntSave(DataGame::pushFBOpenFirst, 1);
    LogEvent(isFirstOpen ? DataGame::fbFirstOpen : DataGame::fbOpenAgain);
    LogEvent(DataGame::fbSCREEN_VIEW);
}

}  // namespace wk
