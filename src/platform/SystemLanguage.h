#pragma once

#include <string>

namespace wk {

/// The language that the device is set to, whatever the player has chosen in the game.
struct SystemLanguage {
    /// Such as "vi".
    std::string code;
};

}  // namespace wk
