/*
 * Turns each event into one JSON object with a UTC time, appends it as a line to the log file and
 * then shows the same object to the observer.
 */
#include "desktop/local/EventLog.h"

#include <fmt/chrono.h>

#include "engine/core/Callback.h"
#include "engine/core/RunState.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace wk {
namespace {

constexpr std::size_t kSizeLimit = std::size_t{1024} * 1024;

std::string TimeStamp() {
    // Cut to whole seconds, so the time reads like 2024-05-01T12:30:00Z, with no fraction.
    const auto now = std::chrono::floor<std::chrono::seconds>(Service<Clock>().UtcNow());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now.time_since_epoch().count()));
}

}  // namespace

void EventLog::Record(std::string_view kit, std::string_view name, Json data) {
    const Json line = Json::Object(
        {{"time", TimeStamp()}, {"kit", std::string(kit)}, {"name", std::string(name)}, {"data", std::move(data)}});
    Service<Files>().Append(kFileName, line.Dump() + '\n', kSizeLimit);
    Call(observer, line);
}

}  // namespace wk
