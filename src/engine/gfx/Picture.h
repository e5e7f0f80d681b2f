#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace wk {

struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// What is known of a picture without loading its pixels. It lives as long as the app.
struct Picture {
    /// Its path under assets/art without the ending, such as "ui/icon/coin".
    std::string name;
    /// In canvas pixels about the pivot, y up.
    Rect bounds;
    /// The nine-slice borders; all 0 for a plain picture.
    Borders slice;
};

namespace Pictures {

/// Throws when there is no such picture.
const Picture* Get(std::string_view name);
/// Null when there is no such picture.
const Picture* Find(std::string_view name);

}  // namespace Pictures
}  // namespace wk
