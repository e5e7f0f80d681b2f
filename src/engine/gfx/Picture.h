#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// What is known of a picture without loading its pixels. It lives as long as the app.
struct Picture {
    /// Its path under assets/art without the ending, such as "ui/icon/coin".
    std::string name;
    /// In canvas pixels about the pivot, y up.
    Rect bounds;
    /// The nine-slice borders; all 0 for a plain picture.
    Borders slice;
    /// The part of the bounds that has anything drawn on it.
    Rect ink;
    /// It covers all of its bounds.
    bool isOpaque = false;
    /// The magnifications it is baked at, largest first.
    std::vector<float> scales;
    /// Its place among the baked pictures, the same in every run.
    int id = 0;
};

namespace Pictures {

/// Throws when there is no such picture.
const Picture* Get(std::string_view name);
/// Null when there is no such picture.
const Picture* Find(std::string_view name);

}  // namespace Pictures
}  // namespace wk
