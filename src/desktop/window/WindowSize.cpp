/*
 * Reads a window size from text and throws unless it has two sides within the limits.
 */
#include "desktop/window/WindowSize.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace wk {

WindowSize WindowSize::Parse(std::string_view text) {
    constexpr int kShortest = 90;
    constexpr int kLongest = 8192;
    const auto sides = Split(text, 'x');
    // For "540" both ends are the same part, so the count below rejects it; a side that is no
    // number becomes 0 and fails the range.
    const WindowSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    const auto fits = [](int side) { return side >= kShortest && side <= kLongest; };
    if (sides.size() != 2 || !fits(size.width) || !fits(size.height)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, kShortest, kLongest));
    }
    return size;
}

}  // namespace wk
