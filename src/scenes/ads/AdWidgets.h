#pragma once

#include "scenes/kit/Basics.h"

namespace wk {

namespace ui {

/// The small gold sign that marks every ad.
inline void AdTag(Of parent, const Place& place) {
    wk::Image* tag =
        Pill(parent, "adTag", {.at = place.at, .size = place.size, .anchor = place.anchor, .color = kGold.face});
    Label(tag, "label", {.size = place.size - Vec2{16, 4}, .term = "AdTag", .fontSize = place.size.y * 0.66f});
}

}  // namespace ui

}  // namespace wk
