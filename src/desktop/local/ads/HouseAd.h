#pragma once

#include <string_view>

#include "scenes/kit/Theme.h"

namespace wk {

/// All that the local kits advertise is the game's own modes.
struct HouseAd {
    const char* titleTerm;
    const char* bodyTerm;
    const char* icon;
    const char* backdrop;
    ui::Paint paint;
    /// The pet that presents it, and what it does.
    const char* skin;
    const char* animation;
    /// Circle around the pet.
    std::array<const char*, 3> props;

    /// They take turns.
    static const HouseAd& Next();
};

}  // namespace wk
