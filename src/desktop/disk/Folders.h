#pragma once

#include <filesystem>

namespace wk {

/// $XDG_DATA_HOME/wobblekin, or its usual place under the home folder.
std::filesystem::path DefaultDataFolder();
/// The baked assets that belong to this program, in the build folder or installed; throws when there are none.
std::filesystem::path FindAssetsFolder();

}  // namespace wk
