#pragma once

#include <string_view>

namespace wk {

/// The pace of the completion screen, as the remote value "TimeShowComplete" gives it.
struct CompletionTiming {
    /// The score rolls until a counter that rises by 0.01 with every number shown has reached this.
    float rollTarget = 2;
    /// Seconds from the end of the screen's show animation to the dance panel, however far the roll has come.
    float pause = 2;

    /// Three numbers such as "1,2,2", of which the first means nothing. Anything unusable gives the defaults.
    static CompletionTiming Parse(std::string_view text);

    friend bool operator==(CompletionTiming, CompletionTiming) = default;
};

}  // namespace wk
