#pragma once

#include <string>

namespace wk {

/// Registers the game's scenes with the running app and loads the first: the one named, or else the usual one.
void InstallGame(const std::string& firstScene = {});

}  // namespace wk
