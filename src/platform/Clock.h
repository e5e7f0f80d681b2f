#pragma once

#include <chrono>

namespace wk {

/// The wall clock and the time zone.
class Clock {
public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    virtual ~Clock() = default;

    virtual Instant UtcNow() const = 0;
    /// Local time minus UTC at that instant.
    virtual std::chrono::seconds OffsetAt(Instant instant) const = 0;
};

}  // namespace wk
