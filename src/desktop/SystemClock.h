/*
 * A clock that takes time and zone from the operating system.
 */
#pragma once

#include "platform/Clock.h"

namespace wk {

class SystemClock final : public Clock {
public:
    Instant UtcNow() const override;
    std::chrono::seconds OffsetAt(Instant instant) const override;
};

}  // namespace wk
