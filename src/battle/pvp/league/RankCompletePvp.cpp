/*
 * Plays the user's climb through the league list once a battle's cups are collected. The routine
 * lays the list out with those cups set aside, lifts a floating copy of the user's row over it,
 * and looks for an arrival row. With none, the count changes in place; otherwise the list scrolls
 * and the copy lands on the arrival row. CellOf finds the rows for each of these steps. Input
 * stays blocked from the first step to the last.
 */
#include "battle/pvp/league/RankCompletePvp.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/league/ControllEndhancedListRanking.h"
#include "battle/pvp/league/PlayerInforCellViewPvp.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr int kUserId = PlayerInforFakeRanking::kUserId;
constexpr int kRowsAlwaysInSight = 5;
constexpr int kRowsAboveLanding = 2;
constexpr int kLongestShortClimb = 7;
constexpr float kBeatSeconds = 0.15f;
constexpr float kLiftedScale = 1.2f;
constexpr float kShortClimbSeconds = 0.2f;
constexpr float kLongClimbSeconds = 0.5f;
constexpr float kLandingSeconds = 0.3f;

}  // namespace

void RankCompletePvp::Awake() {
    OnTap(continueButton, [this] { Pvp().lobbyPvpUI->ReturnFrom(*this); });
}

void RankCompletePvp::ShowWithAddCupUser(int addCup) {
    Show();
    StartRoutine(ShowWithAddCupUserCoroutine(addCup));
}

Routine RankCompletePvp::ShowWithAddCupUserCoroutine(int addCup) {
    BlockInput(true);
    // The result screen has saved the cups; the rows are set out as they stood, and each way gives them back.
    Pvp().league.UpdateData();
    // The cups come off before the list is loaded, because the indices read below must describe
    // the old standing and the arrival row together.
    Pvp().league.SetAsideUserCups(addCup);
    controllEndhanced->LoadDataWithAddCupNew(addCup);
    const int userIndex = controllEndhanced->GetDataIndex(kUserId);
    const int arrivalIndex = controllEndhanced->GetDataIndex(PlayerInforRankingData::kArrivalId);
    // A user at index 3 is already in sight from the top, so the list jumps to 0; at index 12 it
    // jumps to 12.
    controllEndhanced->JumpToCell(userIndex < kRowsAlwaysInSight ? 0 : userIndex);
    co_await Seconds(kBeatSeconds);

    PlayerInforCellViewPvp& floating = *userPlayerInforCellViewPvp;
    floating.SetDataCopy(CellOf(kUserId));
    // The copy is placed over the row before it is shown, so it seems to rise out of the list.
    floating.node().SetWorldPosition(CellOf(kUserId).node().WorldPosition());
    floating.Active();
    co_await ScaleFloatingRow(kLiftedScale);

    if (arrivalIndex == ControllEndhancedListRanking::kAbsent) {
        co_await CountUpInPlace(addCup);
    } else {
        co_await Climb(userIndex, arrivalIndex, addCup);
    }
    co_await ScaleFloatingRow(1);
    floating.InActive();
    BlockInput(false);
}

// Each way gives the cups back before it shows them; the file has held them since the result.

Routine RankCompletePvp::CountUpInPlace(int addCup) {
    PlayerInforCellViewPvp& user = CellOf(kUserId);
    user.UpdateCupText(addCup);
    Pvp().league.SaveDataAllPlayerInforRankingDataList();
    // The list's row is updated first, because the floating copy takes its figures from it.
    userPlayerInforCellViewPvp->SetDataCopy(user);
    co_await Seconds(kBeatSeconds);
}

Routine RankCompletePvp::Climb(int userIndex, int arrivalIndex, int addCup) {
    // The user's own row is out of sight from here on; the row it climbs to already shows the new cups.
    Pvp().league.AddUserCups(addCup);
    // From 12 to 5 is 7 rows, a short climb of 0.2 seconds; from 13 to 5 is 8, a long one of 0.5.
    const bool isShort = userIndex - arrivalIndex <= kLongestShortClimb;
    controllEndhanced->VacateUserRow(isShort);
    const Tween scroll = controllEndhanced->JumpToCell(arrivalIndex > kRowsAboveLanding ? kRowsAboveLanding : 0,
                                                       isShort ? kShortClimbSeconds : kLongClimbSeconds);
    co_await scroll.Done();

    PlayerInforCellViewPvp& arrival = CellOf(PlayerInforRankingData::kArrivalId);
    const Tween landing =
        Tweens::MoveY(userPlayerInforCellViewPvp->node(), arrival.node().WorldPosition().y, kLandingSeconds).Linear();
    co_await landing.Done();
    // The copy keeps its old figures until the landing is done, and only then takes those of the
    // arrival row.
    userPlayerInforCellViewPvp->SetDataCopy(arrival);
    arrival.Show();
}

Routine RankCompletePvp::ScaleFloatingRow(float scale) {
    const Tween change = Tweens::Scale(userPlayerInforCellViewPvp->node(), scale, kBeatSeconds).Linear();
    co_await change.Done();
}

PlayerInforCellViewPvp& RankCompletePvp::CellOf(int id) {
    // A row out of sight has no cell, so the list jumps to it and the cell is looked up again. The
    // id must be in the loaded data, as the result is dereferenced unchecked.
    if (!controllEndhanced->GetCell(id)) controllEndhanced->JumpToCell(controllEndhanced->GetDataIndex(id));
    return *controllEndhanced->GetCell(id);
}

}  // namespace wk
