/*
 * Plays one lost and one won duel to the end screen and measures where both heads end up. HeadOf
 * turns each head into a horizontal span in world units, which the test compares with the middle,
 * with the other head and with the screen's edges.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "scenes/dressup/MonsterView.h"
#include "support/DuelApp.h"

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
    // Both ends are mapped through the monster's transform, so its position and scale are
    // included.
    return {toWorld.Point({-half, MonsterView::kHeadCentre}).x, toWorld.Point({half, MonsterView::kHeadCentre}).x};
}

struct DuelStageTest : testing::TestWithParam<int>, DuelApp {};

TEST_P(DuelStageTest, TheWinnerTakesTheMiddleAndLeavesTheLosersHeadInSight) {
    // Stored before the duel is played, because PlayDuelToItsEnd launches the game.
    Prefs().SetInt("turnPK", GetParam());
    BattleMixManager& duel = PlayDuelToItsEnd();
    ASSERT_TRUE(duel.gameplayBattleMixUI->endScreenObject->IsShown());

    const bool isUserWin = duel.gameplayBattleMixUI->winObject->IsShown();
    ASSERT_EQ(isUserWin, GetParam() == 2) << "the first duel is lost and the second won";
    const Span winner = HeadOf(*(isUserWin ? duel.userCM : duel.enemyCM));
    const Span loser = HeadOf(*(isUserWin ? duel.enemyCM : duel.userCM));
    EXPECT_NEAR((winner.left + winner.right) / 2, 0, 0.01f);
    // The loser may stand on either side, as long as the spans do not touch.
    EXPECT_TRUE(loser.right < winner.left || loser.left > winner.right)
        << "the loser's head " << loser.left << " to " << loser.right << " lies behind the winner's " << winner.left
        << " to " << winner.right;
    // Half the reference width in world units, as the world's middle is at zero.
    const float edge = Canvas::kReferenceSize.x / 2 / kPixelsPerUnit;
    for (const Span head : {winner, loser}) {
        EXPECT_GT(head.left, -edge);
        EXPECT_LT(head.right, edge);
    }
}

INSTANTIATE_TEST_SUITE_P(LostAndWon, DuelStageTest, testing::Values(1, 2));

}  // namespace

}  // namespace wk
