#pragma once

#include <string_view>

/// The engine's logger. It writes to standard error while it is switched on; a run starts with it off.
namespace wk::Logger {

void SetEnabled(bool isEnabled);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace wk::Logger
