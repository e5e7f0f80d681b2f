/*
 * Keeps files in a map, so tests can inspect, replace or refuse what the game stores.
 */
#pragma once

#include <map>

#include "platform/Files.h"

namespace wk {

class MemoryFiles final : public Files {
public:
    // The transparent comparison lets Read look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> contents;
    /// As on a full disk: every file keeps what it has.
    bool failsWrites = false;
    // Counts writes that succeeded, through Write or WriteNow, but not appends.
    int writeCount = 0;

    std::optional<std::string> Read(std::string_view name) override {
        const auto found = contents.find(name);
        return found == contents.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(std::string_view name, std::string bytes) override { WriteNow(name, std::move(bytes)); }
    bool WriteNow(std::string_view name, std::string bytes) override {
        if (failsWrites) return false;
        ++writeCount;
        contents[std::string(name)] = std::move(bytes);
        return true;
    }
    void Append(std::string_view name, std::string bytes, std::size_t) override {
        if (!failsWrites) contents[std::string(name)] += bytes;
    }
    void SetAside(std::string_view name) override {
        // A missing name gives an empty handle and changes nothing. Otherwise "save" becomes
        // "save.damaged", replacing an earlier one.
        if (auto file = contents.extract(std::string(name))) contents[file.key() + ".damaged"] = file.mapped();
    }
    // Write stores at once, so nothing is ever waiting.
    void Drain() override {}
    std::filesystem::path PathOf(std::string_view name) const override {
        return std::filesystem::path("memory") / name;
    }
};

}  // namespace wk
