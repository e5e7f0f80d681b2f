#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Json.h"

namespace wk {

/// What the local kits are told, as one JSON line each in the data folder. Reached as `RunState<EventLog>()`.
class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";

    /// Sees each line: {"time": …, "kit": …, "name": …, "data": {…}}.
    std::function<void(const Json&)> observer;

    void Record(std::string_view kit, std::string_view name, Json data = Json::Object());
};

}  // namespace wk
