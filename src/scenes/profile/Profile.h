#pragma once

#include <string>

#include "scenes/kit/Basics.h"

namespace wk {

class InforHuman;

struct GameScene;

/// The profile popup and the avatar chooser.
void BuildProfile(const GameScene& scene);

namespace ui {

/// An avatar of `place.size.x` pixels a side, with the name on a plate below it.
InforHuman* Portrait(Of parent, std::string name, const Place& place);
/// An avatar with the name beside it, 380 x 130.
InforHuman* PlayerBadge(Of parent, std::string name, const Place& place = {});

}  // namespace ui

}  // namespace wk
