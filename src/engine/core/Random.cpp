/*
 * Derives whole numbers and fractions from one 64-bit state that moves on with each draw, so
 * callers sharing a generator affect each other's results.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace wk {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    // 24 bits convert to float exactly.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

RandomGenerator& Random::Generator() { return Service<RandomGenerator>(); }

}  // namespace wk
