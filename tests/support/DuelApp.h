#pragma once

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/GameplayBattleMixUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/Shortcuts.h"
#include "support/GameApp.h"

namespace wk {

/// The game, launched past the home screen's tutorials, with a duel of random monsters played to its end screen.
struct DuelApp : GameApp {
    BattleMixManager& PlayDuelToItsEnd() {
        constexpr float kLoadSeconds = 2;
        constexpr float kDuelSeconds = 40;
        Prefs().SetInt("turnPlay", 2);
        Prefs().SetInt("isClickButtonBattleMixInHomeTutorial", 2);
        Launch();
        RunFor(kLoadSeconds);
        BattleMixManager& duel = BattleMixManager::Instance();
        Game().homeUI->Hide();
        Game().characterManager->ShowRandomAllPartOwner();
        duel.gamePlayObject->SetActive(true);
        duel.gameplayBattleMixUI->Show();
        RunFor(kDuelSeconds);
        return duel;
    }
};

}  // namespace wk
