#include <gtest/gtest.h>

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/GameplayBattleMixUI.h"
#include "battle/mix/LobbyBattleMixUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "support/GameApp.h"

namespace wk {

namespace {

struct DuelReplayTest : testing::Test, GameApp {};

TEST_F(DuelReplayTest, GoesHomeWhenTheConnectionWasLostDuringTheDuel) {
    Prefs().SetInt("turnPlay", 2);
    Prefs().SetInt("isClickButtonBattleMixInHomeTutorial", 2);
    Launch();
    RunFor(2);
    BattleMixManager& duel = BattleMixManager::Instance();
    Game().homeUI->Hide();
    Game().characterManager->ShowRandomAllPartOwner();
    duel.gamePlayObject->SetActive(true);
    duel.gameplayBattleMixUI->Show();
    RunFor(40);
    ASSERT_TRUE(duel.gameplayBattleMixUI->endScreenObject->IsShown());

    Service<ServicesConfig>().network = ServicesConfig::Network::Offline;
    duel.gameplayBattleMixUI->replayButton->onClick();
    RunFor(3);
    EXPECT_TRUE(Game().homeUI->Opening());
    EXPECT_FALSE(duel.lobbyBattleMixUI->Opening());
    EXPECT_FALSE(duel.gameplayBattleMixUI->Opening());
    EXPECT_FALSE(duel.gamePlayObject->IsActive());
}

}  // namespace

}  // namespace wk
