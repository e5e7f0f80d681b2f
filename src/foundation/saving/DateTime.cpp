/*
 * Converts between UTC ticks, the device's wall clock and the stored stamp. An instant is held as
 * UTC; the calendar getters add the zone offset through `WallClock`, and values given in local
 * time lose it through `FromWallClock`.
 */
#include "foundation/saving/DateTime.h"

#include <limits>

#include "engine/core/RunState.h"
#include "engine/core/Strings.h"
#include "platform/Clock.h"

namespace wk {

namespace {

using namespace std::chrono;

constexpr sys_days kZeroDate = year(1) / January / 1;
constexpr TimeSpan kCalendarLength = sys_days(year(10000) / January / 1) - kZeroDate;
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

TimeSpan ZoneOffsetAt(TimeSpan utc) {
    return Service<Clock>().OffsetAt(floor<Clock::Instant::duration>(kZeroDate + utc));
}

}  // namespace

DateTime DateTime::Now() { return DateTime(Service<Clock>().UtcNow() - kZeroDate); }

DateTime DateTime::FromLocal(year_month_day date, TimeSpan timeOfDay) {
    return FromWallClock(sys_days(date) - kZeroDate + timeOfDay);
}

DateTime DateTime::FromStamp(std::string_view text) {
    const std::int64_t packed = ParseInt64(text).value_or(0);
    const TimeSpan ticks(packed & kTickBits);
    // Text that is no number has become 0 by here, so it gives the zero date, as do ticks from the
    // year 10000 on.
    if (ticks == TimeSpan::zero() || ticks >= kCalendarLength) return {};
    // A negative stamp has bit 63 set and holds UTC; any other holds wall-clock ticks and still
    // needs the offset taken off.
    return packed < 0 ? DateTime(ticks) : FromWallClock(ticks);
}

std::string DateTime::ToStamp() const {
    return utc_ > TimeSpan::zero() ? std::to_string(kLocalBit | utc_.count()) : "0";
}

sys_time<TimeSpan> DateTime::ToSystemTime() const { return kZeroDate + utc_; }

year_month_day DateTime::Date() const { return kZeroDate + floor<days>(WallClock()); }

TimeSpan DateTime::TimeOfDay() const {
    const TimeSpan wall = WallClock();
    return wall - floor<days>(wall);
}

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }

int DateTime::Hour() const { return static_cast<int>(floor<hours>(TimeOfDay()).count()); }

DateTime DateTime::FromWallClock(TimeSpan wall) {
    // The offset depends on the instant that is sought, so a first guess is corrected once.
    const TimeSpan guess = wall - ZoneOffsetAt(wall);
    // At UTC+2, a wall clock of 12:00 gives a guess of 10:00 UTC, and the offset that counts is
    // the one in force then.
    return DateTime(wall - ZoneOffsetAt(guess));
}

TimeSpan DateTime::WallClock() const { return IsZero() ? utc_ : utc_ + ZoneOffsetAt(utc_); }

}  // namespace wk
