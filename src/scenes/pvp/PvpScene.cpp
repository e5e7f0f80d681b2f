/*
 * Assembles the PvP part of the game scene: one manager, with a pointer to each arena, screen and
 * popup that the other builders return. The arena goes under the world, the screens and popups
 * under their own parents.
 */
#include "scenes/pvp/PvpScene.h"

#include "battle/pvp/PvpManager.h"
#include "foundation/timing/TimingPlayMode.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"

namespace wk {

void BuildPvp(const GameScene& scene) {
    auto& pvp = ui::Holder<PvpManager>(scene.managers);
    // Hidden before the timing component is added, so that component starts out on an inactive
    // node.
    pvp.timingPlayModePvpObject = ui::Hidden(ui::Group(pvp, "timingPlayModePvpObject"));
    pvp.timingPlayModePvpObject->Add<TimingPlayMode>("PVP");

    pvp.gameplayPvp = &BuildPvpArena(scene.world);
    pvp.gameplayPvpUI = &BuildPvpBattleScreen(scene.screens);
    pvp.lobbyPvpUI = &BuildPvpLobby(scene.screens);
    pvp.matchingPvpUI = &BuildPvpMatching(scene.screens);
    pvp.completePvpUI = &BuildPvpResult(scene.screens);
    pvp.rankPvpUI = &BuildPvpRanking(scene.screens);
    pvp.rankCompletePvp = &BuildPvpClimb(scene.screens);
    pvp.giftPvpPopup = &BuildPvpGiftPopup(scene.popups);
    pvp.unlockPvpPopup = &BuildPvpUnlockPopup(scene.popups);
}

}  // namespace wk
