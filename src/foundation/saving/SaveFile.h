#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Json.h"

/// The save files of the data folder: each the Base64 of one JSON object, rewritten whole.
namespace wk::SaveFile {

void Write(std::string_view name, const Json& root);

/// False when the file is missing or damaged. `read` calls it damaged by throwing `JsonError`; such a file is set
/// aside, so that the next write cannot destroy it.
bool TryRead(std::string_view name, const std::function<void(const Json&)>& read);

/// What `parse` makes of the file, or nothing when it is missing or damaged.
template <class Parse>
auto Read(std::string_view name, Parse parse) {
    std::optional<std::invoke_result_t<Parse, const Json&>> result;
    TryRead(name, [&](const Json& root) { result.emplace(parse(root)); });
    return result;
}

}  // namespace wk::SaveFile
