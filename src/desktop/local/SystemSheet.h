#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Kit.h"

namespace wk::SystemSheet {

/// A sheet that the desktop lays over the game: a cream panel over the dimmed screen, headed by the picture on a blue
/// badge. Returns the panel; `Close` takes the whole sheet away.
Node& Open(std::string name, Vec2 size, std::string_view picture);
void Close(Node& panel);

}  // namespace wk::SystemSheet
