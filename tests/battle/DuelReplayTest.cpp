/*
 * Plays a duel to its end, cuts the network and presses replay, to show that the player lands on
 * the home screen with lobby, duel screen and play field closed.
 */
#include <gtest/gtest.h>

#include "battle/mix/LobbyBattleMixUI.h"
#include "engine/ui/Button.h"
#include "support/DuelApp.h"

namespace wk {

namespace {

struct DuelReplayTest : testing::Test, DuelApp {};

TEST_F(DuelReplayTest, GoesHomeWhenTheConnectionWasLostDuringTheDuel) {
    BattleMixManager& duel = PlayDuelToItsEnd();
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
