#include <gtest/gtest.h>

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/GameplayBattleMixUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/Shortcuts.h"
#include "scenes/dressup/MonsterView.h"
#include "support/GameApp.h"

namespace wk {

namespace {

struct Span {
    float left;
    float right;
};

/// Where the monster's head lies across the world.
Span HeadOf(const CharacterManager& monster) {
    const Affine toWorld = monster.node().ToWorld();
    const float half = MonsterView::kHeadWidth / 2;
    return {toWorld.Point({-half, MonsterView::kHeadCentre}).x, toWorld.Point({half, MonsterView::kHeadCentre}).x};
}

struct DuelStageTest : testing::TestWithParam<int>, GameApp {};

TEST_P(DuelStageTest, TheWinnerTakesTheMiddleAndLeavesTheLosersHeadInSight) {
    Prefs().SetInt("turnPlay", 2);
    Prefs().SetInt("isClickButtonBattleMixInHomeTutorial", 2);
    Prefs().SetInt("turnPK", GetParam());
    Launch();
    RunFor(2);
    BattleMixManager& duel = BattleMixManager::Instance();
    Game().homeUI->Hide();
    Game().characterManager->ShowRandomAllPartOwner();
    duel.gamePlayObject->SetActive(true);
    duel.gameplayBattleMixUI->Show();
    RunFor(40);
    ASSERT_TRUE(duel.gameplayBattleMixUI->endScreenObject->IsShown());

    const bool isUserWin = duel.gameplayBattleMixUI->winObject->IsShown();
    ASSERT_EQ(isUserWin, GetParam() == 2) << "the first duel is lost and the second won";
    const Span winner = HeadOf(*(isUserWin ? duel.userCM : duel.enemyCM));
    const Span loser = HeadOf(*(isUserWin ? duel.enemyCM : duel.userCM));
    EXPECT_NEAR((winner.left + winner.right) / 2, 0, 0.01f);
    EXPECT_TRUE(loser.right < winner.left || loser.left > winner.right)
        << "the loser's head " << loser.left << " to " << loser.right << " lies behind the winner's " << winner.left
        << " to " << winner.right;
    const float edge = Canvas::kReferenceSize.x / 2 / kPixelsPerUnit;
    for (const Span head : {winner, loser}) {
        EXPECT_GT(head.left, -edge);
        EXPECT_LT(head.right, edge);
    }
}

INSTANTIATE_TEST_SUITE_P(LostAndWon, DuelStageTest, testing::Values(1, 2));

}  // namespace

}  // namespace wk
