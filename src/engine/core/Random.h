#pragma once

#include <cstdint>
#include <iterator>

namespace wk {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The running app's generator.
namespace Random {

RandomGenerator& Generator();
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline float Value() { return Range(0.0f, 1.0f); }
/// An index into a list that is not empty.
int Index(const auto& list) { return Range(0, static_cast<int>(std::size(list))); }

}  // namespace Random
}  // namespace wk
