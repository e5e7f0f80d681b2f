/*
 * A clock that stands still until a test moves it, rounding each step to the nearest tick so that
 * short steps do not steadily fall behind.
 */
#pragma once

#include "platform/Clock.h"

namespace wk {

class FakeClock final : public Clock {
public:
    Instant now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);
    std::chrono::seconds offset{0};

    void Advance(double seconds) {
        now += std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds));
    }

    Instant UtcNow() const override { return now; }
    std::chrono::seconds OffsetAt(Instant) const override { return offset; }
};

}  // namespace wk
