#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/local/EventLog.h"
#include "desktop/local/LocalServices.h"
#include "desktop/local/ServicesConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/GameManager.h"
#include "foundation/SceneNames.h"
#include "scenes/Game.h"
#include "support/TestApp.h"

namespace wk {

/// The whole game on devices in memory, with the local kits. Set preferences and `services`, then `Launch`.
struct GameApp : TestApp {
    ServicesConfig services;
    /// The names of all that the kits were told.
    std::vector<std::string> events;

    GameApp() {
        services.consent = ServicesConfig::Consent::Accept;
        services.ads.rewarded = ServicesConfig::Ads::Rewarded::Watched;
    }

    /// Starts the game in the running app, and runs until the loading scene has gone.
    void Launch() {
        constexpr int kMostFrames = 1200;
        RunState<EventLog>().observer = [this](const Json& line) { events.push_back(line["name"].String()); };
        InstallLocalServices(*app, services);
        InstallGame();
        for (int frame = 0; !GameManager::Find() || Scenes::IsLoaded(kLoadingScene); ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("the game does not finish loading");
            Frames();
        }
    }

    /// Quits in good order and launches again.
    void Relaunch() {
        app->SetFocus(false);
        Restart();
        Launch();
    }

    /// How often an event was logged, whatever its version prefix.
    int EventCount(std::string_view name) const {
        const auto matches = [name](const std::string& event) {
            return event == name || (event.starts_with("VER") && event.substr(event.find('_') + 1) == name);
        };
        return static_cast<int>(std::ranges::count_if(events, matches));
    }
};

}  // namespace wk
