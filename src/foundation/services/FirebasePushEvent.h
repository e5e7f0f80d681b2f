#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/AnalyticsKit.h"

namespace wk {

/// The entry point of analytics.
class FirebasePushEvent : public Component {
public:
    /// Every name but "ad_impression" gets the version in front, as in "VER007_SCREEN_VIEW".
    static void LogEvent(std::string_view valueLog, const AnalyticsParameters& parameters = {});

    /// Starts the collection and logs the launch.
    void Init();
};

}  // namespace wk
