#include "scenes/Game.h"

#include "engine/scene/Scenes.h"

namespace wk {

void InstallGame(const std::string& firstScene) {
    if (firstScene.empty()) return;
    if (!Scenes::IsRegistered(firstScene)) throw std::invalid_argument("there is no scene \"" + firstScene + '"');
    Scenes::Load(firstScene);
}

}  // namespace wk
