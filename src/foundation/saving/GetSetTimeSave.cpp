/*
 * Keeps instants as stamps in the preference store and measures the time since them.
 */
#include "foundation/saving/GetSetTimeSave.h"

#include "foundation/saving/DRUtility.h"

namespace wk::GetSetTimeSave {

void SetTime(std::string_view data, DateTime dateTime) { DRUtility::SetStringSave(data, dateTime.ToStamp()); }

DateTime GetTime(std::string_view data) { return DateTime::FromStamp(DRUtility::GetStringSave(data)); }

TimeSpan GetTimeToNow(std::string_view data) { return DateTime::Now() - GetTime(data); }

// The day is the device's own, so something taken on the 5th is free again from local midnight.
bool IsFreeToday(std::string_view data) {
    const DateTime taken = GetTime(data);
    return taken.IsZero() || taken.Day() != DateTime::Now().Day();
}

}  // namespace wk::GetSetTimeSave
