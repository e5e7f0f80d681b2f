/*
 * Writes a JSON tree to a named file as Base64 and hands it back through a callback. Decoding,
 * parsing and the callback share one `try`, so a `JsonError` from any of them sets the file aside.
 */
#include "foundation/saving/SaveFile.h"

#include <cstdio>

#include "engine/core/Base64.h"
#include "engine/core/RunState.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace wk::SaveFile {

void Write(std::string_view name, const Json& root) { Service<Files>().Write(name, Base64::Encode(root.Dump())); }

bool TryRead(std::string_view name, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> stored = Service<Files>().Read(name);
    // A missing file is no damage, so nothing is printed or set aside.
    if (!stored) return false;
    try {
        const std::optional<std::string> text = Base64::Decode(*stored);
        if (!text) throw JsonError("not Base64");
        read(Json::Parse(*text));
        return true;
    } catch (const JsonError& error) {
        fmt::print(stderr, "{} is damaged and is set aside: {}\n", name, error.what());
        Service<Files>().SetAside(name);
        return false;
    }
}

}  // namespace wk::SaveFile
