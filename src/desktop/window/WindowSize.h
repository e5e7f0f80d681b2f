#pragma once

#include <string_view>

namespace wk {

struct WindowSize {
    int width = 0;
    int height = 0;

    /// From "540x960"; throws for anything else, and for a size that cannot be drawn.
    static WindowSize Parse(std::string_view text);
};

}  // namespace wk
