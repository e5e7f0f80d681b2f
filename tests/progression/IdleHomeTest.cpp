/*
 * Checks the village on the home screen: its growing balance, the auto-click buff, and the
 * leaderboard with its save file. The village tests go in through EnterVillage, then let game time
 * pass and compare stored values. The leaderboard file tests need no village; they launch,
 * generate a board, and send it through WriteFile and ReadFile, damaging it in between.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dressup/home/HomeUIOld.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/saving/SaveFile.h"
#include "progression/idle/ElementButtonBuffHome.h"
#include "progression/idle/IdleHomeController.h"
#include "progression/leaderboard/PlayerInforLeaderboardDatas.h"
#include "support/GameApp.h"

namespace wk {
namespace {

struct IdleHomeTest : testing::Test, GameApp {
    // Launches the game itself, so preferences that the game should find at its start must be set
    // before this call.
    IdleHomeController& EnterVillage() {
        Launch();
        Game().homeUIOld->Show();
        return *Game().homeUIOld->idleHomeController;
    }
};

TEST_F(IdleHomeTest, TheBalanceSaturatesAndGrowsOnlyInTheVillage) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Starts 15 short of the limit. The first 1.5 seconds in the village should add 10, the five
    // hidden seconds nothing, and the last stretch the remaining 5 without running over.
    Prefs().SetInt(DataGame::dollaTotal, kMost - 15);
    EnterVillage();
    RunFor(1.5f);
    Game().homeUIOld->Hide();
    RunFor(5);
    EXPECT_EQ(Prefs().GetInt(DataGame::dollaTotal), kMost - 5);
    Game().homeUIOld->Show();
    RunFor(3);
    EXPECT_EQ(Prefs().GetInt(DataGame::dollaTotal), kMost);
}

TEST_F(IdleHomeTest, ABuffThatStartsWhileTheAppIsAwayKeepsItsStamp) {
    GetSetTimeSave::SetTime("FreeAutoClick");
    ElementButtonBuffHome& buff = *EnterVillage().autoClickElementButtonBuffHomes;
    // The stamp is written while the app is out of focus, so both UpdateState and the return of
    // focus meet a buff that they did not start themselves.
    app->SetFocus(false);
    GetSetTimeSave::SetTime("UsingAutoClick");
    const DateTime started = GetSetTimeSave::GetTime("UsingAutoClick");
    buff.UpdateState();
    app->SetFocus(true);
    EXPECT_TRUE(buff.isUsing);
    EXPECT_EQ(GetSetTimeSave::GetTime("UsingAutoClick"), started);
}

TEST_F(IdleHomeTest, ARefusedShowOfTheLeaderboardTakesNoBlocker) {
    EnterVillage();
    UIBase& board = *Game().homeUIOld->leaderboardHomeIdleUI;
    // Shown twice, since a refusal must leave things fit for the next attempt as well.
    for (int show = 0; show < 2; ++show) {
        board.Show();
        RunFor(2);
        EXPECT_FALSE(Game().ignoreRaycastUI->IsActive());
    }
}

TEST_F(IdleHomeTest, RivalsFallInOrderAndAFileWithoutAllRowsIsSetAside) {
    Launch();
    auto board = PlayerInforLeaderboardDatas::Generate();
    auto& rows = board.playerInforLeaderboardDataList;
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &PlayerInforLeaderboardData::totalMoney));
    EXPECT_GT(rows[9].totalMoney, 5'100'000);

    // Holds the board by reference, so the second call writes the list after the row has been
    // erased from it.
    const auto writeAndRead = [&board] {
        PlayerInforLeaderboardDatas::WriteFile(board);
        return PlayerInforLeaderboardDatas::ReadFile(DataGame::pathPlayerInforLeaderboardDataSave);
    };
    EXPECT_TRUE(writeAndRead());
    rows.erase(rows.begin());
    EXPECT_FALSE(writeAndRead());
    // A file that was refused no longer answers at its own path.
    EXPECT_FALSE(files.Read(DataGame::pathPlayerInforLeaderboardDataSave));
}

TEST_F(IdleHomeTest, AnAmountBeyondTheIntRangeIsBroughtIntoRangeAndTheBoardKept) {
    Launch();
    auto board = PlayerInforLeaderboardDatas::Generate();
    PlayerInforLeaderboardDatas::WriteFile(board);
    const std::string_view path = DataGame::pathPlayerInforLeaderboardDataSave;
    // Stays empty if the reader never calls back, which the assertion below then reports.
    std::optional<Json> root;
    SaveFile::TryRead(path, [&root](const Json& json) { root = json; });
    ASSERT_TRUE(root);
    std::string text = root->Dump();
    const std::string first = "\"totalMoney\":" + std::to_string(board.playerInforLeaderboardDataList[0].totalMoney);
    ASSERT_NE(text.find(first), std::string::npos);
    // Replaces the first match only, which is the first row's amount. The new number is far above
    // the int limit of 2147483647, and the read must clamp it instead of refusing the whole board.
    text.replace(text.find(first), first.size(), "\"totalMoney\":99999999999");
    SaveFile::Write(path, Json::Parse(text));

    const auto read = PlayerInforLeaderboardDatas::ReadFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playerInforLeaderboardDataList[0].totalMoney, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace wk
