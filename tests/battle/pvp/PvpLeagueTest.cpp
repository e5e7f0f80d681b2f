/*
 * Checks the league of rivals and the user from its stored form up to the screens that show it.
 * The league is kept as Base64 over JSON in one file, which a test either lets the launch create
 * or writes beforehand with chosen cups. Cups then go to the user's row, a sorted list is derived
 * from the stored rows, and the ranking and result screens present the outcome. Tests relaunch or
 * read the file again to see what was saved.
 */
#include <gtest/gtest.h>

#include "battle/pvp/league/ControllEndhancedListRanking.h"
#include "battle/pvp/league/PlayerInforCellViewPvp.h"
#include "battle/pvp/league/RankCompletePvp.h"
#include "battle/pvp/league/RankPvpUI.h"
#include "battle/pvp/result/CompletePvpUI.h"
#include "battle/pvp/result/MultipleCup.h"
#include "engine/core/Base64.h"
#include "engine/ui/Text.h"
#include "support/PvpApp.h"

namespace wk {
namespace {

constexpr char kFile[] = "PlayerInforRankingData.data";

struct PvpLeagueTest : PvpApp, testing::Test {
    static PvpLeague& League() { return Pvp().league; }
    // These are the rows in their stored order. Ranks come from the separate sorted list, so a
    // row's index here need not be its rank.
    static RankingRows& Rows() { return League().playerInforRankingDatas.playerInforRankingDataList; }
    static int UserCups() { return League().playerInforRankingUser->totalCup; }

    /// Stores a league of rivals with those cups, and the user after them.
    void Store(const std::vector<int>& rivalCups, std::optional<int> userCups) {
        Json rows = Json::Array();
        const auto add = [&rows](int id, int cups) {
            const Json identity = Json::Object({{"id", id}, {"name", "Rival"}, {"flagName", "VN"}});
            rows.Add(Json::Object({{"playerInforFakeRanking", identity}, {"totalCup", cups}}));
        };
        // A rival's cups double as its id, so the cups in one league have to differ from each
        // other. The user is the row with the id -1.
        for (const int cups : rivalCups) add(cups, cups);
        if (userCups) add(-1, *userCups);
        files.contents[kFile] = Base64::Encode(Json::Object({{"playerInforRankingDataList", rows}}).Dump());
    }
};

TEST_F(PvpLeagueTest, ANewLeagueHasTheUserLastAndIsKept) {
    // A region for which the league has no flag, so the user's row has to fall back to "Other".
    services.region = "AQ";
    Launch();
    ASSERT_EQ(Rows().size(), 1000);
    // The leader may have 48000 to 50000 cups. The steps shrink on the way down: 1500 to 2000
    // between the first two, 190 to 200 between the 100th and the 101st, and the last rival, at
    // index 998, has none.
    EXPECT_NEAR(Rows()[0]->totalCup, 49000, 1000);
    EXPECT_NEAR(Rows()[0]->totalCup - Rows()[1]->totalCup, 1750, 250);
    EXPECT_NEAR(Rows()[99]->totalCup - Rows()[100]->totalCup, 195, 5);
    EXPECT_EQ(Rows()[998]->totalCup, 0);
    EXPECT_EQ(League().GetNumberTopPlayerInforUser(), 1000);
    EXPECT_EQ(Rows()[999]->playerInforFakeRanking.flagName, "Other");

    // A copy, because relaunching builds the rows anew. The names and cups are random within their
    // ranges, so equal ones afterwards show that the league was read back and not made again.
    const PlayerInforRankingData leader = *Rows()[0];
    Relaunch();
    EXPECT_EQ(Rows()[0]->playerInforFakeRanking.name, leader.playerInforFakeRanking.name);
    EXPECT_EQ(Rows()[0]->totalCup, leader.totalCup);
    EXPECT_NE(Rows()[0]->avatarSprite, nullptr);
}

TEST_F(PvpLeagueTest, ADamagedFileOrOneWithoutTheUserIsSetAside) {
    Launch();
    // This league is well formed but has no row for the user, which makes it as unusable as bytes
    // that cannot be decoded. Both are replaced by a new league, and the old bytes are kept under
    // another name.
    Store({500}, std::nullopt);
    for (const std::string& bad : {std::string(files.contents[kFile]), std::string("not a league")}) {
        files.contents[kFile] = bad;
        League().LoadOrCreate();
        EXPECT_EQ(Rows().size(), 1000);
        EXPECT_EQ(files.contents[fmt::format("{}.damaged", kFile)], bad);
    }
}

TEST_F(PvpLeagueTest, NumbersBeyondTheIntRangeAreClampedAndTheLeagueIsKept) {
    // Two such totals still add up to less than the int limit of 2147483647.
    constexpr int kMostCups = 1'000'000'000;
    struct Case {
        const char* cups;
        const char* rank;
        const char* id;
        int expectedCups;
        int expectedId;
    };
    // Plain conversion would wrap: 3000000000 would become -1294967296, and the id 4294967296
    // would become 0. Cups stop at plus or minus kMostCups, ids at the ends of the int range, and
    // 1200.7 loses its fraction.
    const Case cases[] = {
        {"3000000000", "1", "7", kMostCups, 7},
        {"-3000000000", "99999999999", "8", -kMostCups, 8},
        {"1e30", "-1e30", "4294967296", kMostCups, std::numeric_limits<int>::max()},
        {"18446744073709551615", "2", "-4294967296", kMostCups, std::numeric_limits<int>::min()},
        {"1200.7", "3", "9", 1200, 9},
    };
    std::string rows;
    for (const Case& c : cases) {
        // The numbers are pasted in as text, so that the parser meets them exactly as written in
        // the table. Doubled braces give single ones in the result.
        rows += fmt::format(R"({{"playerInforFakeRanking":{{"id":{},"name":"Rival"}},"totalCup":{},"numberRank":{}}},)",
                            c.id, c.cups, c.rank);
    }
    rows += R"({"playerInforFakeRanking":{"id":-1,"name":"Player"},"totalCup":40})";
    files.contents[kFile] = Base64::Encode(fmt::format(R"({{"playerInforRankingDataList":[{}]}})", rows));
    Launch();
    ASSERT_EQ(Rows().size(), std::size(cases) + 1);
    // The rows are expected in the order of the file, although the second has far fewer cups than
    // the third, so loading does not sort them.
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        EXPECT_EQ(Rows()[row]->totalCup, cases[row].expectedCups) << cases[row].cups;
        EXPECT_EQ(Rows()[row]->Id(), cases[row].expectedId) << cases[row].id;
    }
    EXPECT_EQ(UserCups(), 40);
    // A number out of range is not damage, so the file must not have been set aside.
    EXPECT_FALSE(files.contents.contains(fmt::format("{}.damaged", kFile)));
}

TEST_F(PvpLeagueTest, RivalsDriftOnceADayAndRowsFarBelowTheUserAreTrimmed) {
    Launch();
    const auto total = [] {
        int cups = 0;
        for (const RankingRow& row : Rows()) cups += row->totalCup;
        return cups;
    };
    const int before = total();
    // The day has not changed since the launch, so nothing may move. After 31 days the first
    // update adds cups and the second, on the same day, adds none.
    League().UpdateData();
    EXPECT_EQ(total(), before);
    clock.now += std::chrono::days(31);
    League().UpdateData();
    const int drifted = total();
    League().UpdateData();
    EXPECT_GT(drifted, before);
    EXPECT_EQ(total(), drifted);
    // The last rival stays at zero however many days pass.
    EXPECT_EQ(Rows()[998]->totalCup, 0);

    // The sorted list has to be rebuilt after the cups change. It ends one row below the user, so
    // a user in place 400 would give 401 rows, while the stored league keeps its 1000.
    League().AddUserCups(5000);
    League().UpdateInforRankingDataSorted();
    EXPECT_EQ(League().playerInforRankingDataSortedList.size(), League().GetNumberTopPlayerInforUser() + 1);
    EXPECT_EQ(Rows().size(), 1000);
}

TEST_F(PvpLeagueTest, ListAndPodiumShowOnlyTheRowsThatExist) {
    // Two rows leave the third step of the podium without an owner, and its object has to be
    // hidden.
    Store({300}, 10);
    Prefs().SetString(DataGame::nameUser, "Kim");
    Launch();
    RankPvpUI& screen = *Pvp().rankPvpUI;
    screen.Show();
    RunFor(0.5f);
    EXPECT_EQ(screen.controllEndhanced->playerInforRankingList.size(), 2);
    // Second place is the user, who is "Player" here whatever name the profile holds.
    EXPECT_EQ(screen.podium[1].nameText->GetText(), "Player");
    EXPECT_FALSE(screen.podium[2].object->IsActive());
}

TEST_F(PvpLeagueTest, TheUsersRowEndsAtItsNewRankWithTheCupsSaved) {
    // The user starts with 30 cups in place 14 of 15, above the rival with 20.
    Store({390, 380, 370, 360, 350, 340, 330, 320, 310, 300, 290, 280, 100, 20}, 30);
    Launch();
    RankCompletePvp& screen = *Pvp().rankCompletePvp;
    const struct {
        int cups;
        const char* rank;
    } battles[] = {{7, "14"}, {63, "14"}, {1, "13"}, {274, "3"}, {100, "1"}};
    // The totals run 37, 100, 101, 375 and 475. At 100 the user ties with a rival and stays behind
    // it in place 14; one more cup gives place 13. At 375 only 390 and 380 are higher, which is
    // place 3, and 475 beats them all.
    int total = 30;
    for (const auto& [cups, rank] : battles) {
        // The cups are added to the league first; the screen is told the same amount so that it
        // can show the change.
        League().AddUserCups(cups);
        screen.ShowWithAddCupUser(cups);
        // Input is blocked while the row travels, so the end of the block marks the moment when
        // the texts are final.
        ASSERT_TRUE(RunUntil([] { return !Game().ignoreRaycastUI->IsActive(); }, 3));
        total += cups;
        EXPECT_EQ(screen.userPlayerInforCellViewPvp->indexText->GetText(), rank);
        EXPECT_EQ(screen.userPlayerInforCellViewPvp->totalCupText->GetText(), std::to_string(total));
        EXPECT_EQ(PlayerInforRankingDatas::ReadFile()->FindUser()->totalCup, total);
    }
    // The rows in the file are still the fourteen rivals and the user, so nothing that was added
    // for the animation got saved.
    EXPECT_EQ(PlayerInforRankingDatas::ReadFile()->playerInforRankingDataList.size(), 15);
}

TEST_F(PvpLeagueTest, TheRowsAroundTheUserKeepTheirRanksAndTheNewPlaceShowsOnlyWhenReached) {
    Store({300, 200, 100, 20}, 30);
    Launch();
    RankCompletePvp& screen = *Pvp().rankCompletePvp;
    const ControllEndhancedListRanking& list = *screen.controllEndhanced;
    const auto isBlocked = [] { return Game().ignoreRaycastUI->IsActive(); };

    // With 37 cups the user stays fourth between 100 and 20, and the row below has to keep its
    // rank of 5.
    League().AddUserCups(7);
    screen.ShowWithAddCupUser(7);
    ASSERT_TRUE(RunUntil([&] { return !isBlocked(); }, 3));
    ASSERT_EQ(list.playerInforRankingList.size(), 5);
    EXPECT_EQ(list.playerInforRankingList.back()->numberRank, 5);
    EXPECT_EQ(list.GetCell(PlayerInforFakeRanking::kUserId)->totalCupText->GetText(), "37");

    // Now 187 cups put the user third, behind 300 and 200. The new place is a cell with an id of
    // its own, present but transparent while the user's row is on its way.
    League().AddUserCups(150);
    screen.ShowWithAddCupUser(150);
    RunFor(0.2f);
    const PlayerInforCellViewPvp* arrival = list.GetCell(PlayerInforRankingData::kArrivalId);
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->node().alpha, 0);
    ASSERT_TRUE(RunUntil([&] { return !isBlocked(); }, 3));
    EXPECT_EQ(arrival->node().alpha, 1);
    EXPECT_EQ(arrival->indexText->GetText(), "3");
    EXPECT_EQ(UserCups(), 187);
}

TEST_F(PvpLeagueTest, AWinsCupsGoByTheSortedPositionAndAreClaimedOnce) {
    Launch();
    // More than any rival can have at the start, so the user leads by cups although a new league
    // stores that row last. The win is worth 300 to 350 cups in that place.
    League().AddUserCups(60000);
    Relaunch();
    Battle().RequestNewGame();
    CompletePvpUI& result = *Pvp().completePvpUI;
    result.ShowWithType(TypeCompletePvp::Win);
    EXPECT_NEAR(result.numberCupOriginClaim, 325, 25);
    EXPECT_GE(result.numberCupAdsClaim, 2 * result.numberCupOriginClaim);

    // Taken before the click, because the offer changes as the multiplier sweeps. Of the three
    // clicks that follow, the first pays and the others must add nothing, whichever button they
    // use.
    const int multiplied = result.numberCupAdsClaim;
    result.cupAdsClaimButton->onClick();
    result.cupAdsClaimButton->onClick();
    result.cupOriginClaimButton->onClick();
    RunFor(4);
    EXPECT_EQ(UserCups(), 60000 + multiplied);
}

TEST_F(PvpLeagueTest, TheMultiplierTurnsBackAtEitherEnd) {
    Launch();
    Battle().RequestNewGame();
    Pvp().completePvpUI->ShowWithType(TypeCompletePvp::Lose);
    std::string seen;
    MultipleCup& sweep = *Pvp().completePvpUI->multipleCup;
    // The multiples are single digits, so each call adds one character and the length of the text
    // counts the calls.
    sweep.RegisterCallbackMultiple([&seen](int multiple) { seen += std::to_string(multiple); });
    sweep.PauseChangeOptionMultiple();
    RunFor(1);
    EXPECT_EQ(seen, "");
    // Resuming twice must not start a second sweep, which would give about twice the ten changes
    // expected below.
    sweep.ResumeChangeOptionMultiple();
    sweep.ResumeChangeOptionMultiple();
    RunFor(3.9f);
    EXPECT_EQ(seen.size(), 10);
    // The sweep repeats 2, 3, 5, 3, so 2 and 5 come once in each round. It may be at any point
    // when it resumes; four rounds contain every run of ten changes, whatever its start.
    EXPECT_NE(std::string("2353235323532353").find(seen), std::string::npos) << seen;
}

}  // namespace

}  // namespace wk
