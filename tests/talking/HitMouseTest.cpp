/*
 * Checks the whack-a-creature game in two parts. The pace tests call the plain rules for creature
 * kinds, levels and coins without an app. The fixture tests launch the game, put creatures or
 * coins on the lanes, strike by clicking a lane and read the current round.
 */
#include <gtest/gtest.h>
#include <map>

#include "foundation/Shortcuts.h"
#include "support/GameApp.h"
#include "talking/hitmouse/CoinHitMouse.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/hitmouse/LoseMiniGamePopup.h"
#include "talking/hitmouse/MouseChangeLine.h"
#include "talking/hitmouse/StrikeArea.h"
#include "talking/hitmouse/ToolHitMouse.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

TEST(HitMousePace, MixesInFasterCreaturesAsTheLevelRises) {
    const struct {
        int level, changers, fast;
    } cases[] = {{1, 0, 0}, {2, 10, 0}, {3, 15, 0}, {4, 20, 14}, {10, 20, 20}, {30, 20, 20}};
    for (const auto& [level, changers, fast] : cases) {
        std::map<MouseKind, int> count;
        // Each roll from 1 to 100 is tried once, so the counts are percentages: level 4 gives 20
        // that change lanes, 14 fast ones and 66 of other kinds.
        for (int roll = 1; roll <= 100; ++roll) ++count[MouseKindFor(level, roll)];
        EXPECT_EQ(count[MouseKind::ChangeLine], changers) << level;
        EXPECT_EQ(count[MouseKind::Speed], fast) << level;
    }
    EXPECT_FLOAT_EQ(SecondsBetweenMice(4), 1.46f);
    EXPECT_FLOAT_EQ(SecondsBetweenMice(10), 0.5f);
}

TEST(HitMousePace, LevelsAndCoinsComeAtTheirHitCounts) {
    HitMouseLevel difficulty;
    std::map<int, int> hitsForLevel;
    std::vector<int> coinHits;
    for (int hits = 1; hits <= 133; ++hits) {
        difficulty.CountHit();
        // `emplace` ignores a level already present, so each entry keeps the hit count at which
        // its level was first reached.
        hitsForLevel.emplace(difficulty.level, hits);
        // The number of coins so far is the index of the next one: with none yet the threshold is
        // 2 hits, with one it is 6. Coins are followed up to hit 30, while the levels run on to
        // 133.
        if (hits <= 30 && hits >= HitsForNextCoin(static_cast<int>(coinHits.size()))) coinHits.push_back(hits);
    }
    const std::map<int, int> expected{{2, 3}, {3, 9}, {4, 18}, {5, 30}, {6, 45}, {10, 133}};
    for (const auto& [level, hits] : expected) EXPECT_EQ(hitsForLevel[level], hits);
    EXPECT_EQ(coinHits, (std::vector{2, 6, 10, 16, 20, 26, 30}));
}

struct HitMouse : testing::Test, GameApp {
    HitMouseManager* game = nullptr;

    void SetUp() override {
        Launch();
        game = MiniGames().hitMouseManager;
        game->Show();
        Frames();
    }
    const HitMouseManager::Round& Round() const { return game->CurrentRound(); }
    // Asks for the creatures in an area around the origin that is large enough to stand for the
    // whole field.
    std::size_t MiceOnField() const { return game->MiceIn({{}, 100}).size(); }
};

TEST_F(HitMouse, AStrikeScoresAllItFindsAndLocksTheHammerBriefly) {
    // Lanes are numbered from 1 here but indexed from 0 in `lines`, so the first click below meets
    // two creatures.
    game->SpawnMouseInLine(1);
    game->SpawnMouseInLine(1);
    game->SpawnMouseInLine(2);
    RunFor(2);
    game->lines[0]->Click();
    // This strike falls while the hammer is still locked, so the count stays at 2. After a quarter
    // of a second the same click scores the third.
    game->lines[1]->Click();
    EXPECT_EQ(Round().countMouseHit, 2);
    RunFor(0.25f);
    game->lines[1]->Click();
    EXPECT_EQ(Round().countMouseHit, 3);
}

TEST_F(HitMouse, CoinsTakeALaneEachAndClimbToTheHammer) {
    for (int offer = 0; offer < 5; ++offer) game->SpawnCoinInLine();
    // Five offers leave four coins, since a lane that holds one takes no second.
    EXPECT_EQ(game->node().GetAllInChildren<CoinHitMouse>().size(), 4u);

    // Each strike on the lane moves its coin one step up. The total is checked before every click,
    // so the coin pays only with the last step, and the pause lets the hammer unlock.
    for (std::size_t step = 0; step < game->stepPosCoinInLines.size(); ++step) {
        EXPECT_EQ(Round().totalCoinGetted, 0);
        game->lines[0]->Click();
        RunFor(0.25f);
    }
    EXPECT_GT(Round().totalCoinGetted, 0);
    EXPECT_FALSE(game->lines[0]->HasCoin());
    EXPECT_TRUE(game->lines[1]->HasCoin());

    // Resetting the round also clears the coins left on other lanes and the creatures on the
    // field.
    game->SetDefaultData();
    EXPECT_FALSE(game->lines[1]->HasCoin());
    EXPECT_EQ(MiceOnField(), 0u);
}

TEST_F(HitMouse, ADodgerOnAnOuterLaneHopsInwardsOnce) {
    // Lane 4 is `lines[3]`, at the edge. Ending on `lines[2]` after 2.5 s shows one hop inwards
    // and no further one.
    MouseBase& mouse = game->mouseChangeLinePooling->Spawn(game->lines[3]->pointSpawn->WorldPosition(), 4);
    RunFor(2.5f);
    EXPECT_NEAR(mouse.node().WorldPosition().x, game->lines[2]->X(), 0.001f);
}

TEST_F(HitMouse, TheResultPaysOnceHoweverItsButtonsAreTapped) {
    SetFlag(DataGame::addCoinFirstToInTalking);
    const int before = Game().coinTotal;
    game->AddCoin(7);
    // More creatures pass than are needed to lose, and the loss is still logged once.
    for (int pass = 0; pass < 8; ++pass) game->MousePass();
    EXPECT_EQ(EventCount("MINI_GAME_LOSE_WhackAMonster"), 1);
    RunFor(1);

    LoseMiniGamePopup& popup = *MiniGames().loseMiniGamePopup;
    // Quit, replay and quit again are tapped with no frame between. The first tap decides: the 7
    // coins are paid once and the game closes instead of restarting.
    for (Button* button : {popup.quitButton, popup.replayButton, popup.quitButton}) button->OnPointerClick({});
    RunFor(2);
    EXPECT_EQ(Game().coinTotal, before + 7);
    EXPECT_FALSE(game->node().IsActive());
    EXPECT_FALSE(Prefs().HasKey(DataGame::bestScoreHitMouse));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HitMouse, TheAutoPlayerLetsNothingThrough) {
    auto& tool = game->node().Add<ToolHitMouse>();
    // The auto player aims by a list of points, filled here with the "target" child of each lane.
    for (const LineInHitMouse* line : game->lines) tool.pointLines.push_back(line->node().Find("target"));
    RunFor(40);
    EXPECT_EQ(Round().countMousePass, 0);
    // More than 18 hits takes the round to level 4, where fast creatures begin to appear.
    EXPECT_GT(Round().countMouseHit, 18);
}

}  // namespace

}  // namespace wk
