/*
 * Checks the numbers behind a battle: how hard each side hits, how strong the rival is and how
 * large its team. The last two are random, so the tests draw many times and compare the set of
 * outcomes with the expected one, which catches a stray value as well as a missing one.
 */
#include <gtest/gtest.h>
#include <set>

#include "battle/pvp/arena/BattleOdds.h"
#include "engine/store/Preferences.h"
#include "support/TestApp.h"

namespace wk {
namespace {

using Side = TypeCharacterGameplayPvp;

TEST(BattleOdds, HitsFollowTheGapInPower) {
    // The gap works in steps: a rival 499 stronger changes the hits to 27 and 33, one 500 stronger
    // to 24 and 34. With 1 in the first field, 0 against 4000 gives the user the larger hit.
    const struct {
        BattleOdds odds;
        int userHit;
        int enemyHit;
    } cases[] = {
        {{2, 3000, 3000}, 33, 27}, {{2, 3000, 3499}, 27, 33}, {{2, 3000, 3500}, 24, 34}, {{2, 4000, 3000}, 36, 21},
        {{2, 1000, 3000}, 18, 37}, {{2, 0, 3000}, 17, 39},    {{2, 0, 4000}, 15, 42},    {{1, 0, 4000}, 42, 15},
    };
    for (const auto& [odds, userHit, enemyHit] : cases) {
        SCOPED_TRACE(testing::Message() << odds.userTotalPower << " against " << odds.enemyTotalPower);
        EXPECT_EQ(odds.HitSize(Side::User, 30), userHit);
        EXPECT_EQ(odds.HitSize(Side::Enemy, 30), enemyHit);
    }
}

TEST(BattleOdds, TheRivalsPowerFollowsTheWinsSinceTheLastNewMonster) {
    // The kinds of gap: 1 for 200 to 499 and 2 for 2000 to 3499, negative when the rival is the weaker.
    const struct {
        int turn;
        int wins;
        bool hasPlayedThird;
        bool hasNewMonster;
        std::set<int> gaps;
    } cases[] = {
        {1, 0, false, false, {1}}, {2, 1, false, false, {2}}, {3, 1, false, false, {-1}}, {3, 2, false, false, {2}},
        {3, 2, false, true, {-1}}, {4, 0, true, false, {-2}}, {4, 1, true, false, {-1}},  {4, 2, true, false, {-2, 1}},
        {4, 4, true, false, {2}},  {4, 3, true, true, {-2}},
    };
    TestApp game;
    for (const auto& each : cases) {
        std::set<int> gaps;
        for (int draw = 0; draw < 40; ++draw) {
            // The wins are stored, so those of the last draw must go before new ones are recorded.
            for (const char* slot : {"0", "1", "2"}) Prefs().DeleteKey(fmt::format("isStateTurnOldPvp_{}", slot));
            for (int win = 0; win < each.wins; ++win) RecordPvpWin();
            Prefs().SetInt("isTurn3RulePvp", each.hasPlayedThird);
            // Set again for every draw, because drawing a rival's power clears it.
            Prefs().SetInt("isMakeNewMonster", each.hasNewMonster);
            const int gap = DrawEnemyPower(5000, each.turn) - 5000;
            const int size = std::abs(gap);
            // A rival of 4700 has a gap of -300 and counts as -1. Any size outside both ranges
            // becomes 0, which no case expects.
            gaps.insert((size >= 200 && size < 500 ? 1 : size >= 2000 && size < 3500 ? 2 : 0) * (gap < 0 ? -1 : 1));
        }
        EXPECT_EQ(gaps, each.gaps) << "battle " << each.turn << " after " << each.wins << " wins";
        EXPECT_EQ(Prefs().GetInt("isMakeNewMonster"), 0);
    }
}

TEST(BattleOdds, OnlyLargeLateTeamsDifferInSize) {
    TestApp game;
    const auto sizes = [](int team, int turn) {
        std::set<int> drawn;
        for (int draw = 0; draw < 60; ++draw) drawn.insert(DrawEnemyTeamSize(team, turn));
        return drawn;
    };
    EXPECT_EQ(sizes(12, 7), std::set{12});
    EXPECT_EQ(sizes(10, 8), std::set{10});
    EXPECT_EQ(sizes(12, 8), (std::set{11, 12, 13}));
    // A team of 15 may meet one smaller or equal but never 16, while 12 can differ by one either
    // way.
    EXPECT_EQ(sizes(15, 8), (std::set{14, 15}));
}

}  // namespace

}  // namespace wk
