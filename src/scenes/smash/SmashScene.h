#pragma once

namespace wk {

struct GameScene;

void BuildSmash(const GameScene& scene);

}  // namespace wk
