#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/window/WindowSize.h"
#include "platform/Clock.h"

namespace wk {

struct PlaytestOptions {
    /// Empty for standard input.
    std::filesystem::path script;
    /// Empty for a fresh one that is removed afterwards.
    std::filesystem::path dataFolder;
    std::filesystem::path servicesFile;
    std::string scene;
    std::uint64_t seed = 1;
    std::optional<Clock::Instant> now;
    WindowSize size{540, 960};
};

/// Reads the command line, over the options in the script's first line. Nothing when it only asked for help.
std::optional<PlaytestOptions> ReadOptions(int argc, char** argv);

}  // namespace wk
