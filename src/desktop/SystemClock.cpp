/*
 * Reads the system's time and the local offset from UTC.
 */
#include "desktop/SystemClock.h"

#include <ctime>

namespace wk {

Clock::Instant SystemClock::UtcNow() const {
    return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::OffsetAt(Instant instant) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    // The offset belongs to that instant, so it follows daylight saving; 0 if the conversion
    // fails.
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace wk
