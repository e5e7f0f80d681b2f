/*
 * Declares the screen that keeps eleven leaderboard rows in saved order, rivals first and the
 * player last. The player and the last rival are found by position alone, so sorting the stored
 * list in place would make both accessors return the wrong row.
 */
#pragma once

#include "foundation/screen/UIBase.h"
#include "progression/leaderboard/LeaderboardViews.h"

namespace wk {

class Button;

/// Ranks the player among ten invented rivals, by dolla.
class LeaderboardHomeIdleUI : public UIBase {
public:
    ControllEndhancedListLeaderboard* controllEndhancedList = nullptr;
    /// The player's own row, below the list.
    PlayerInforLeaderboardIdleCellView* playerInforCellView = nullptr;
    Button* backButton = nullptr;
    std::array<TopInLeaderboard*, 3> top123InLeaderboards{};

    void Show() override;

    // A reference into the vector: replacing or growing the list leaves it dangling, and the list
    // must not be empty.
    PlayerInforLeaderboardData& GetPlayerInforUser() { return Rows().back(); }
    /// The last rival.
    PlayerInforLeaderboardData& GetPlayerTop10() { return *(Rows().end() - 2); }
    /// From 1.
    int GetNumberTopPlayerInforUser() const;
    void SetMoneyUser(int valueTotal);
    void SaveDataAllPlayerInforLeaderboardDataList() const;

protected:
    void Awake() override;
    void CallShowed() override;

private:
    LeaderboardRows& Rows() { return playerInforLeaderboardDatas.playerInforLeaderboardDataList; }
    // Place 10 still passes, and 11, behind every rival, does not.
    bool IsUserTop10() const { return GetNumberTopPlayerInforUser() <= PlayerInforLeaderboardDatas::kRivals; }
    void InitData();
    void UpdateData();
    void UpdateDataLeaderboard();

    PlayerInforLeaderboardDatas playerInforLeaderboardDatas;
    LeaderboardRows playerInforLeaderboardDataSortedList;
    bool isFirstInited = false;
};

}  // namespace wk
