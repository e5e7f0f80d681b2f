#pragma once

namespace wk {

struct GameScene;

/// The talking pet: its world, its screen and its popups.
void BuildTalking(const GameScene& scene);

}  // namespace wk
