#pragma once

#include <string_view>

#include "foundation/saving/DateTime.h"

/// Points in time in the preference store. A key never written reads as the zero date.
namespace wk::GetSetTimeSave {

void SetTime(std::string_view data, DateTime dateTime = DateTime::Now());
DateTime GetTime(std::string_view data);
TimeSpan GetTimeToNow(std::string_view data);

/// The once-a-day rule: free when never taken, or last taken on another day of the month. `SetTime` takes it.
bool IsFreeToday(std::string_view data);

}  // namespace wk::GetSetTimeSave
