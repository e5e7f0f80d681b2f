#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace wk {

/// Counted in ticks of 100 ns, so that the whole calendar fits. Any coarser chrono duration converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr double TotalHours(TimeSpan span) { return span / std::chrono::duration<double, std::ratio<3600>>(1); }
constexpr double TotalDays(TimeSpan span) { return TotalHours(span) / 24; }
constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// An instant. Its calendar fields are those of the device's time zone; sums and differences are elapsed time.
class DateTime {
public:
    /// The zero date, 0001-01-01, which stands for "never".
    DateTime() = default;

    static DateTime Now();
    /// The instant at which the device's clock shows that time of that day.
    static DateTime FromLocal(std::chrono::year_month_day date, TimeSpan timeOfDay = {});
    /// Reads a stored stamp; anything else gives the zero date.
    static DateTime FromStamp(std::string_view text);

    /// The stored form: bit 63 and the UTC ticks as one signed decimal, or "0" for the zero date.
    std::string ToStamp() const;
    std::chrono::sys_time<TimeSpan> ToSystemTime() const;

    bool IsZero() const { return utc_ == TimeSpan::zero(); }
    std::chrono::year_month_day Date() const;
    TimeSpan TimeOfDay() const;
    /// The day of the month, from 1.
    int Day() const;
    int Hour() const;
    /// This date's midnight plus a span on the wall clock, so that "tomorrow at 9" holds across daylight saving.
    DateTime DatePlus(TimeSpan span) const { return FromLocal(Date(), span); }

    friend auto operator<=>(DateTime, DateTime) = default;
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.utc_ - b.utc_; }
    friend DateTime operator+(DateTime a, TimeSpan span) { return DateTime(a.utc_ + span); }
    friend DateTime operator-(DateTime a, TimeSpan span) { return DateTime(a.utc_ - span); }

private:
    explicit DateTime(TimeSpan utc) : utc_(utc) {}

    static DateTime FromWallClock(TimeSpan wall);
    TimeSpan WallClock() const;

    /// Since the zero date.
    TimeSpan utc_{};
};

}  // namespace wk
