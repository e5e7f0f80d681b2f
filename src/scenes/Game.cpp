#include "scenes/Game.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "foundation/SceneNames.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"

namespace wk {

void InstallGame(const std::string& firstScene) {
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kGameScene, BuildGameScene);

    const std::string first = firstScene.empty() ? kLoadingScene : firstScene;
    if (!Scenes::IsRegistered(first)) throw std::invalid_argument("there is no scene \"" + first + '"');
    Scenes::Load(first);
}

}  // namespace wk
