#pragma once

#include <string_view>

#include "engine/core/Strings.h"

/// Log lines that print only while the project's debug switch is on.
namespace wk::DebugCustom {

void SetAction(bool isAction);

void Log(std::string_view value);
void LogWarning(std::string_view value);
void LogError(std::string_view value);

template <class... Values>
void LogFormat(std::string_view format, const Values&... values) {
    Log(Format(format, values...));
}

}  // namespace wk::DebugCustom
