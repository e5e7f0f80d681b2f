#pragma once

#include "desktop/local/ServicesConfig.h"

namespace wk {

class App;

/// Provides the running app with every kit that a phone would, working on this machine alone.
/// It comes before the game is installed. The kits reach their settings as `Service<ServicesConfig>()`.
void InstallLocalServices(App& app, const ServicesConfig& config);

}  // namespace wk
