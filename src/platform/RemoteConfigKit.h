#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wk {

/// Values tuned from outside the app. They travel as text; answers come in a later frame.
class RemoteConfigKit {
public:
    enum class FetchStatus { Success, Failure, Pending };
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigKit() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    /// An earlier result no older than `cacheAge` may be used again.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchStatus)> done) = 0;
    /// Puts what was fetched into effect.
    virtual void Activate(std::function<void()> done) = 0;
    /// The value in effect, else the default, else empty.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace wk
