/*
 * Builds the stretch of the league that a recycling list displays: the plain ranking, or the
 * after-battle one with an extra row at the user's new place. Its rows are shared with PvpLeague,
 * so a rank changed here changes there too, until the next sort renumbers it. Indexes count within
 * the current stretch and shift whenever a row is put in or taken out.
 */
#include "battle/pvp/league/ControllEndhancedListRanking.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/league/PlayerInforCellViewPvp.h"
#include "engine/core/Strings.h"
#include "engine/ui/RecyclingList.h"

namespace wk {
namespace {

constexpr int kRowsAboveArrival = 4;

}  // namespace

void ControllEndhancedListRanking::LoadData() {
    Pvp().league.UpdateInforRankingDataSorted();
    const RankingRows& sorted = Pvp().league.playerInforRankingDataSortedList;
    const auto count = std::min<std::ptrdiff_t>(PvpLeague::kRowsListed, std::ssize(sorted));
    // The sorted list was just trimmed to end one row below the user, or at row 20. For a user
    // ranked 500 it holds 501 rows, and ranks 482 to 501 are taken.
    playerInforRankingList.assign(sorted.end() - count, sorted.end());
    Reload();
}

void ControllEndhancedListRanking::LoadDataWithAddCupNew(int cupAdd) {
    PvpLeague& league = Pvp().league;
    const auto arrival = std::make_shared<PlayerInforRankingData>();
    // A copy, so that the added cups leave the user's own row alone.
    arrival->Copy(league.GetPlayerInforUser());
    arrival->playerInforFakeRanking.id = PlayerInforRankingData::kArrivalId;
    arrival->totalCup += cupAdd;

    league.UpdateInforRankingDataSorted();
    // Copies the pointers, so adding and erasing rows here does not touch the league's list.
    RankingRows& rows = playerInforRankingList = league.playerInforRankingDataSortedList;
    rows.push_back(arrival);
    SortAndNumber(rows);
    // An arrival at index 30 loses the 26 rows above the last four and ends up at index 4; one at
    // index 3 loses none.
    rows.erase(rows.begin(), rows.begin() + std::max(0, GetDataIndex(arrival->Id()) - kRowsAboveArrival));

    const int arrivalIndex = GetDataIndex(arrival->Id());
    // True when the arrival stands directly above the user or lower, so nobody is passed. With the
    // arrival at 4 and the user at 5, it goes, and the ranks below it are put back.
    if (arrivalIndex + 1 >= GetDataIndex(PlayerInforFakeRanking::kUserId)) Withdraw(arrivalIndex);
    Reload();
}

void ControllEndhancedListRanking::VacateUserRow(bool closesGap) {
    const int index = GetDataIndex(PlayerInforFakeRanking::kUserId);
    // Ranks below the user go up by one either way; `closesGap` only decides where the null row
    // goes.
    Withdraw(index);
    // The list keeps its length, so that it does not jerk.
    playerInforRankingList.insert(closesGap ? playerInforRankingList.end() : playerInforRankingList.begin() + index,
                                  nullptr);
    Reload();
}

void ControllEndhancedListRanking::Withdraw(int index) {
    auto below = playerInforRankingList.erase(playerInforRankingList.begin() + index);
    // Each row below is dereferenced, so no gap may lie beneath `index`.
    for (; below != playerInforRankingList.end(); ++below) --(*below)->numberRank;
}

void ControllEndhancedListRanking::Reload() {
    scroller->fillCell = [this](Node& cell, int index) {
        cell.name = Format("Cell {0} to {0}", index);
        cell.Get<PlayerInforCellViewPvp>()->SetData(playerInforRankingList.at(index));
    };
    scroller->Reload(static_cast<int>(playerInforRankingList.size()));
}

int ControllEndhancedListRanking::GetDataIndex(int id) const {
    // Searches upwards from the end and skips gaps; running off the top leaves -1, which is
    // kAbsent.
    int index = static_cast<int>(playerInforRankingList.size()) - 1;
    while (index > kAbsent && (!playerInforRankingList[index] || playerInforRankingList[index]->Id() != id)) --index;
    return index;
}

PlayerInforCellViewPvp* ControllEndhancedListRanking::GetCell(int id) const {
    const int index = GetDataIndex(id);
    const Node* cell = index == kAbsent ? nullptr : scroller->CellAt(index);
    return cell ? cell->Get<PlayerInforCellViewPvp>() : nullptr;
}

void ControllEndhancedListRanking::JumpToCell(int index) { scroller->JumpTo(index, 0); }

Tween ControllEndhancedListRanking::JumpToCell(int index, float tweenTime) {
    return scroller->ScrollTo(index, 0, tweenTime).Linear();
}

}  // namespace wk
