/*
 * Creates, loads and ages the league, and keeps two lists of the same shared rows: the full one
 * that is saved, and a sorted one that may be trimmed. A cup change shows in both, and trimming
 * takes nothing out of the file. LoadOrCreate must run first, because the other methods use the
 * user's row.
 */
#include "battle/pvp/league/PvpLeague.h"

#include "data/AllPlayerInforFakeRankingData.h"
#include "foundation/DataGame.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {
namespace {

constexpr int kRivals = 999;

/// A draw from `least` to `most`.
struct Cups {
    int least;
    int most;

    // The added 1 lets `most` itself be drawn.
    int Draw() const { return Random::Range(least, most + 1); }
};

constexpr Cups kLeaderCups{48000, 50000};

/// Up to that row, how many cups fewer the next one starts with.
struct Step {
    int lastRow;
    Cups cups;
};
// Rows count from 0 and entries must ascend, since the first match wins. A leader with 50000 cups
// is followed by one with 48000 to 48500. The last entry has to cover the final rival, or the
// search finds nothing to dereference.
constexpr Step kSteps[] = {{2, {1500, 2000}}, {5, {1200, 1500}}, {19, {690, 700}},  {49, {290, 300}},
                           {99, {190, 200}},  {499, {30, 40}},   {kRivals, {7, 10}}};

constexpr int kDriftsAboveCups = 400;
constexpr int kOneDriftsIn = 10;
constexpr Cups kDriftCups{50, 200};

RankingRows NewLeague() {
    // A copy, so that shuffling leaves the source's order alone. It needs at least 999 entries, or
    // `at` throws.
    std::vector<PlayerInforFakeRanking> rivals = AllPlayerInforFakeRankingData::Get().playerInforFakeRankingList;
    ListExtension::Shuffle(rivals);

    RankingRows rows;
    int cups = kLeaderCups.Draw();
    for (int index = 0; index < kRivals; ++index) {
        rows.push_back(std::make_shared<PlayerInforRankingData>(PlayerInforRankingData::For(rivals.at(index), cups)));
        const Step& step = *std::ranges::find_if(kSteps, [index](const Step& each) { return index <= each.lastRow; });
        // Even the smallest steps add up to more than the leader's cups, so the lowest rivals tie
        // at 0.
        cups = std::max(0, cups - step.cups.Draw());
    }
    // The user starts with 0 cups and comes last, so the stable sort ranks them 1000, beneath the
    // rivals tied at 0.
    rows.push_back(
        std::make_shared<PlayerInforRankingData>(PlayerInforRankingData::For(PlayerInforFakeRanking::ForUser())));
    return rows;
}

}  // namespace

void PvpLeague::LoadOrCreate() {
    if (std::optional<PlayerInforRankingDatas> stored = PlayerInforRankingDatas::ReadFile()) {
        playerInforRankingDatas = std::move(*stored);
    } else {
        playerInforRankingDatas = {NewLeague()};
        playerInforRankingDatas.WriteFile();
        // Counts as today's drift, so a new league does not drift on the day it is made.
        GetSetTimeSave::SetTime(DataGame::timeChangeCupRanking);
    }
    playerInforRankingUser = playerInforRankingDatas.FindUser();
    // Copies pointers, not rows, so both lists keep showing the same cups.
    playerInforRankingDataSortedList = playerInforRankingDatas.playerInforRankingDataList;
}

void PvpLeague::UpdateData() {
    // Any other date counts, even an earlier one, and several days away still bring a single
    // drift.
    if (GetSetTimeSave::GetTime(DataGame::timeChangeCupRanking).Date() != DateTime::Now().Date()) Drift();
    SortAndNumber(playerInforRankingDataSortedList);
}

void PvpLeague::Drift() {
    for (const RankingRow& row : playerInforRankingDatas.playerInforRankingDataList) {
        if (row == playerInforRankingUser || row->totalCup <= kDriftsAboveCups) continue;
        // One chance in ten, for 50 to 200 cups.
        if (Random::Range(0, kOneDriftsIn) == 0) row->totalCup += kDriftCups.Draw();
    }
    GetSetTimeSave::SetTime(DataGame::timeChangeCupRanking);
    playerInforRankingDatas.WriteFile();
}

void PvpLeague::UpdateInforRankingDataSorted() {
    // Sorting comes first, so the trim drops the lowest rows. A user ranked 500 keeps 501 rows,
    // one ranked 5 keeps 20.
    const int kept = std::max(kRowsListed, GetNumberTopPlayerInforUser() + 1);
    // Only ever shrinks: growing would add null rows.
    if (std::ssize(playerInforRankingDataSortedList) > kept) playerInforRankingDataSortedList.resize(kept);
}

int PvpLeague::GetNumberTopPlayerInforUser() {
    SortAndNumber(playerInforRankingDataSortedList);
    return playerInforRankingUser->numberRank;
}

void PvpLeague::AddUserCups(int cups) {
    playerInforRankingUser->totalCup = SaturatedSum(playerInforRankingUser->totalCup, cups);
    playerInforRankingDatas.WriteFile();
}

void PvpLeague::SetAsideUserCups(int cups) {
    // Until the cups are given back, any WriteFile would save the lowered total. After a win of 30
    // that brought 500, the row stands at 470.
    playerInforRankingUser->totalCup = SaturatedSum(playerInforRankingUser->totalCup, -cups);
}

}  // namespace wk
