/*
 * Fills the settings struct from a JSON file. `Load` reads the whole text, parses it and hands it
 * to `Parse`, which goes through the root object and its two nested sections. A key that is absent
 * leaves its field alone, so the struct's defaults stand. Fields are written as they are read, and
 * unknown keys are looked for last, so after an error some fields may already hold new values.
 */
#include "desktop/local/ServicesConfig.h"

#include <fstream>
#include <sstream>

#include "desktop/local/StrictObject.h"

namespace wk {

void ServicesConfig::Parse(const Json& json) {
    StrictObject::Read(json, [this](StrictObject& root) {
        // The place of a word becomes the enumerator's value: "offline" is at 2, which is
        // `Network::Offline`.
        root.Choice("network", network, {"local", "real", "offline"});
        root.Value("systemLanguage", systemLanguage);
        root.Value("region", region);
        root.Choice("consent", consent, {"ask", "accept", "decline", "failed"});
        root.Choice("permission", permission, {"ask", "grant", "deny", "never"});
        root.Choice("wallpaper", wallpaper, {"working", "unsupported", "forbidden", "failing"});
        root.Value("osRelease", osRelease);
        root.Section("remote", [this](StrictObject& section) {
            section.Choice("status", remote.status, {"success", "failure", "pending", "unavailable"});
            section.Duration("delay", remote.delay);
            section.AnyObject("values", remote.values);
        });
        root.Section("ads", [this](StrictObject& section) {
            section.Choice("rewarded", ads.rewarded, {"show", "watched", "skipped", "failed", "none"});
            section.Choice("others", ads.others, {"show", "failed", "none", "silent"});
            section.Duration("delay", ads.delay);
        });
        root.AnyObject("project", project);
    });
}

void ServicesConfig::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read the services file " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        Parse(Json::Parse(text.str()));
    } catch (const JsonError& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

}  // namespace wk
