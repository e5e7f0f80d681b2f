#pragma once

namespace wk {

struct GameScene;

/// The share and wallpaper screens, which open over the completion screen.
void BuildPictureScreens(const GameScene& scene);

}  // namespace wk
