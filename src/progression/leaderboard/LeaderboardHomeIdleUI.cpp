/*
 * Ranks the player among generated rivals by money. InitData loads the stored list or generates
 * and saves one; Show then refreshes it if the date has changed, sorts the rows and fills the top
 * places, the list and the player's own cell. UpdateData blocks input and the delayed jump in
 * CallShowed releases it, so the screen can be used only after both have run.
 */
#include "progression/leaderboard/LeaderboardHomeIdleUI.h"

#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"

namespace wk {
namespace {

constexpr float kFirstLayoutSeconds = 0.05f;
constexpr float kJumpSeconds = 0.25f;

}  // namespace

void LeaderboardHomeIdleUI::Awake() {
    OnTap(backButton, [this] { AfterInterstitial([this] { Hide(); }); });
    InitData();
}

void LeaderboardHomeIdleUI::InitData() {
    if (auto stored = PlayerInforLeaderboardDatas::ReadFile(DataGame::pathPlayerInforLeaderboardDataSave)) {
        playerInforLeaderboardDatas = std::move(*stored);
        return;
    }
    playerInforLeaderboardDatas = PlayerInforLeaderboardDatas::Generate();
    SaveDataAllPlayerInforLeaderboardDataList();
    // Stamped now, so that a list just generated does not drift on the same day.
    GetSetTimeSave::SetTime(DataGame::timeChangeMoneyLeaderboard);
}

void LeaderboardHomeIdleUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    UpdateData();
}

void LeaderboardHomeIdleUI::UpdateData() {
    BlockInput(true);
    UpdateDataLeaderboard();
    const LeaderboardRows& sorted = playerInforLeaderboardDataSortedList;
    // The list needs at least as many rows as there are top places. Places count from 1, rows from
    // 0.
    for (int place = 0; place < std::ssize(top123InLeaderboards); ++place) {
        top123InLeaderboards[place]->SetData(place + 1, sorted[place]);
    }
    controllEndhancedList->playerInforLeaderboardList = sorted;
    controllEndhancedList->LoadData();
    // The separate cell is shown only when the player is outside the top ten.
    playerInforCellView->node().SetActive(!IsUserTop10());
    playerInforCellView->SetData(sorted, GetNumberTopPlayerInforUser() - 1);
    playerInforCellView->SetColorPlayer();
}

void LeaderboardHomeIdleUI::UpdateDataLeaderboard() {
    // Dates are compared, not hours: from 23:59 to 00:01 is a new day. Several missed days still
    // bring a single Drift.
    if (GetSetTimeSave::GetTime(DataGame::timeChangeMoneyLeaderboard).Date() != DateTime::Now().Date()) {
        playerInforLeaderboardDatas.Drift();
        GetSetTimeSave::SetTime(DataGame::timeChangeMoneyLeaderboard);
        SaveDataAllPlayerInforLeaderboardDataList();
    }
    playerInforLeaderboardDataSortedList = Rows();
    // The largest total comes first, and the stable sort lets equal totals keep their order from
    // one refresh to the next.
    std::ranges::stable_sort(playerInforLeaderboardDataSortedList, std::greater(),
                             &PlayerInforLeaderboardData::totalMoney);
}

void LeaderboardHomeIdleUI::CallShowed() {
    UIBase::CallShowed();
    // The call that finds isFirstInited false waits 0.05 seconds before it jumps; later ones use
    // no delay.
    Tweens::Delay(*this, std::exchange(isFirstInited, true) ? 0 : kFirstLayoutSeconds, [this] {
        BlockInput(false);
        if (IsUserTop10()) return controllEndhancedList->JumpToCell(GetNumberTopPlayerInforUser() - 1, kJumpSeconds);
        controllEndhancedList->JumpToCell(PlayerInforLeaderboardDatas::kRivals - 1, 0);
    });
}

// Searches from the back, where the distance to rend is the place counted from 1: in five rows
// with the player at index 3, it is 4. Without a player row the distance is 0 and becomes 1, so
// callers can subtract 1 and still have a valid index in a list that is not empty.
int LeaderboardHomeIdleUI::GetNumberTopPlayerInforUser() const {
    const LeaderboardRows& sorted = playerInforLeaderboardDataSortedList;
    const auto user = std::ranges::find_if(sorted.rbegin(), sorted.rend(), &PlayerInforLeaderboardData::IsUser);
    return std::max(1, static_cast<int>(sorted.rend() - user));
}

// Stores the total without sorting; the ranking follows at the next UpdateDataLeaderboard.
void LeaderboardHomeIdleUI::SetMoneyUser(int valueTotal) {
    GetPlayerInforUser().totalMoney = valueTotal;
    SaveDataAllPlayerInforLeaderboardDataList();
}

void LeaderboardHomeIdleUI::SaveDataAllPlayerInforLeaderboardDataList() const {
    PlayerInforLeaderboardDatas::WriteFile(playerInforLeaderboardDatas);
}

}  // namespace wk
