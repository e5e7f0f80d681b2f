/*
 * Finds the two folders the program depends on: a writable one for its data and a read-only one
 * for its assets. The data folder comes from the environment, the assets folder from where the
 * running executable lies.
 */
#include "desktop/disk/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace wk {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path DefaultDataFolder() {
    // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "wobblekin";
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/wobblekin";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

fs::path FindAssetsFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // For /opt/game/bin/run this gives /opt/game/share/wobblekin.
    const fs::path installed = programFolder.parent_path() / "share/wobblekin";
    const fs::path built = programFolder / "assets";
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder / "locale")) return folder;
    }
    throw std::runtime_error("the assets are missing: they are neither in " + built.string() + " nor in " +
                             installed.string());
}

}  // namespace wk
