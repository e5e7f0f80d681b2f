#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace wk {

/// What a services file says. A new key is a field here, a line in `Parse` and a row in docs/services.md.
struct ServicesConfig {
    enum class Network { Local, Real, Offline };
    enum class Consent { Ask, Accept, Decline, Failed };
    enum class Permission { Ask, Grant, Deny, Never };
    enum class Wallpaper { Working, Unsupported, Forbidden, Failing };

    struct Remote {
        enum class Status { Success, Failure, Pending, Unavailable };

        Status status = Status::Success;
        float delay = 0.2f;
        /// Laid over the values that the game ships with.
        Json values = Json::Object();
    };

    struct Ads {
        enum class Rewarded { Show, Watched, Skipped, Failed, None };
        enum class Fill { Show, Failed, None, Silent };

        Rewarded rewarded = Rewarded::Show;
        Fill others = Fill::Show;
        float delay = 0.3f;
    };

    Network network = Network::Local;
    /// A code such as "vi". The window starts from the desktop's own language.
    std::string systemLanguage = "en";
    /// Two capitals. The window starts from the desktop's own region.
    std::string region = "US";
    Consent consent = Consent::Ask;
    Permission permission = Permission::Ask;
    Wallpaper wallpaper = Wallpaper::Working;
    std::string osRelease = "13";
    Remote remote;
    Ads ads;
    /// Laid over the project configuration.
    Json project = Json::Object();

    /// Takes over what `json` names. Throws JsonError, naming the key, for one that is unknown or has a bad value.
    void Parse(const Json& json);
    /// As `Parse`, and the error names the file.
    void Load(const std::filesystem::path& file);
};

}  // namespace wk
