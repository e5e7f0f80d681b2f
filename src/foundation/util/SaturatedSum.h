#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wk {

/// Stops at the ends of `int`; for whatever was stored, which may hold any number.
constexpr int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace wk
