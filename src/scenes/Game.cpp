/*
 * Registers the scene builders by name, then loads the requested scene, or the loading scene when
 * the name is empty.
 */
#include "scenes/Game.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "foundation/SceneNames.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/talking/MicrophoneScene.h"

namespace wk {

void InstallGame(const std::string& firstScene) {
    Scenes::Register(kLoadingScene, BuildLoadingScene);
    Scenes::Register(kGameScene, BuildGameScene);
    Scenes::Register(kAdTestScene, BuildAdTestScene);
    Scenes::Register(kMicrophoneScene, BuildMicrophoneScene);

    const std::string first = firstScene.empty() ? kLoadingScene : firstScene;
    // Comes after the registrations, which it looks through, and before the load, so an unknown
    // name loads nothing.
    if (!Scenes::IsRegistered(first)) throw std::invalid_argument("there is no scene \"" + first + '"');
    Scenes::Load(first);
}

}  // namespace wk
