/*
 * Every function reads the switch at the moment of the call, and it is off until `SetAction` turns
 * it on. Lines logged while it is off, errors included, are dropped and not kept.
 */
#include "foundation/util/DebugCustom.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace wk::DebugCustom {

namespace {

struct Switch {
    bool isActionDebug = false;
};

bool IsOn() { return RunState<Switch>().isActionDebug; }

}  // namespace

void SetAction(bool isAction) { RunState<Switch>().isActionDebug = isAction; }

void Log(std::string_view value) {
    if (IsOn()) Logger::Info(value);
}

void LogWarning(std::string_view value) {
    if (IsOn()) Logger::Warning(value);
}

void LogError(std::string_view value) {
    if (IsOn()) Logger::Error(value);
}

}  // namespace wk::DebugCustom
