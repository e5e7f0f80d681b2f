/*
 * Holds the one generator that the list helpers draw from, seeded from the clock when its state is
 * made.
 */
#include "foundation/util/ListExtension.h"

#include "engine/core/RunState.h"
#include "foundation/saving/DateTime.h"

namespace wk::ListExtension {

namespace {

std::uint64_t CurrentMillisecond() {
    using namespace std::chrono;
    // The remainder drops whole seconds: 12:30:05.250 leaves 250, so the seed lies between 0 and
    // 999.
    const auto withinSecond = DateTime::Now().TimeOfDay() % seconds(1);
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(withinSecond).count());
}

struct Shared {
    RandomGenerator rng{CurrentMillisecond()};
};

}  // namespace

RandomGenerator& Generator() { return RunState<Shared>().rng; }

}  // namespace wk::ListExtension
