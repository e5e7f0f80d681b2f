/*
 * Fits the hit-the-mouse field to the screen and leads the player back to the pet's game room.
 */
#include "talking/minigame/MiniGameInTalkingManager.h"

#include "foundation/Shortcuts.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void MiniGameInTalkingManager::Awake() {
    ScaleCameraWithScreen& fit = *Game().scaleCameraWithScreen;
    fit.objectsScalers.push_back({&hitMouseManager->node(), {kFieldScale, kFieldScale}});
    // Run again at once so that the field just added is scaled too.
    fit.Scale();
}

void LeaveForGameRoom(Callback close) {
    AfterInterstitial([close = std::move(close)] { FadeToGameRoom(close); });
}

void FadeToGameRoom(Callback close) {
    FadeBlack([close = std::move(close)] {
        // The old screen closes under the black before Enter asks for the pet's screen.
        close();
        TalkingManager::Instance().Enter(StatusTalking::Game);
    });
}

}  // namespace wk
