/*
 * Checks a JSON object against the keys that its reader asks for. The reader's calls all go
 * through `With`, which notes the key and then converts the value if there is one. A section runs
 * `Read` again inside `With`, so objects nest to any depth.
 */
#include "desktop/local/StrictObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace wk {

void StrictObject::Read(const Json& json, const Reader& reader) {
    const auto& members = json.Members();
    StrictObject object(json);
    reader(object);
    // This has to follow the reader, as `known_` is complete only then.
    for (const auto& member : members) {
        if (!object.known_.contains(member.name)) {
            throw JsonError(fmt::format("unknown key \"{}\" (known: {})", member.name, fmt::join(object.known_, ", ")));
        }
    }
}

void StrictObject::Duration(std::string_view key, float& seconds) {
    With(key, [&](const Json& json) {
        if (json.Float() < 0) throw JsonError("a time cannot be negative");
        seconds = json.Float();
    });
}

void StrictObject::AnyObject(std::string_view key, Json& value) {
    With(key, [&](const Json& json) { value = Json::Object(json.Members()); });
}

void StrictObject::Section(std::string_view key, const Reader& reader) {
    With(key, [&](const Json& json) { Read(json, reader); });
}

int StrictObject::IndexOf(const std::string& word, const std::vector<std::string_view>& words) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw JsonError(fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void StrictObject::With(std::string_view key, const std::function<void(const Json&)>& read) {
    // Noted before the lookup, so an absent key is still listed among the known ones.
    known_.emplace(key);
    try {
        if (const Json* member = json_.Find(key)) read(*member);
    } catch (const JsonError& error) {
        // Each level adds its own key in front, as in "remote: delay: a time cannot be negative".
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

}  // namespace wk
