/*
 * Each level goes through Print, which reads a switch kept in RunState, so the setting ends with
 * the run and text sent while it is off is dropped, not queued.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include "engine/core/RunState.h"

namespace wk::Logger {
namespace {

struct LogSwitch {
    bool isOn = false;
};

void Print(std::string_view level, std::string_view text) {
    if (RunState<LogSwitch>().isOn) fmt::print(stderr, "[{}] {}\n", level, text);
}

}  // namespace

void SetEnabled(bool isEnabled) { RunState<LogSwitch>().isOn = isEnabled; }
void Info(std::string_view text) { Print("info", text); }
void Warning(std::string_view text) { Print("warning", text); }
void Error(std::string_view text) { Print("error", text); }

}  // namespace wk::Logger
