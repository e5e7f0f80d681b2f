/*
 * Finds the app's asset folder and reads JSON files from it, putting the path into the message
 * when a file cannot be opened or parsed.
 */
#include "engine/store/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/App.h"
#include "engine/core/RunState.h"

namespace wk::Assets {

const std::filesystem::path& Folder() { return Service<Host>().assets; }

Json ReadJson(std::string_view file) {
    const std::filesystem::path path = Folder() / file;
    const std::ifstream stream(path);
    if (!stream) throw std::runtime_error("cannot read the asset " + path.string());
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return Json::Parse(text.view());
    } catch (const JsonError& error) {
        // The parser sees the text alone, so the path is added here.
        throw JsonError(path.string() + ": " + error.what());
    }
}

}  // namespace wk::Assets
