#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

/// The baked assets of the running app.
namespace wk::Assets {

const std::filesystem::path& Folder();
/// Reads a file such as "data/parts.json"; throws, naming the file, when it is missing or broken.
Json ReadJson(std::string_view file);

/// Reads a table with `parse`, and names the file when its shape is wrong.
template <class Parse>
auto Load(std::string_view file, Parse parse) {
    const Json json = ReadJson(file);
    try {
        return parse(json);
    } catch (const JsonError& error) {
        throw JsonError(std::string(file) + ": " + error.what());
    }
}

}  // namespace wk::Assets
