#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "desktop/window/WindowSize.h"

namespace wk {

struct DesktopOptions {
    // Each of these is empty for the usual one.
    std::filesystem::path dataFolder;
    std::filesystem::path servicesFile;
    std::string scene;
    std::optional<WindowSize> size;

    bool isFullscreen = false;
};

/// Runs the game in a window until the player closes it. Throws, with a line for the player, when it cannot.
void RunOnDesktop(const DesktopOptions& options);

}  // namespace wk
