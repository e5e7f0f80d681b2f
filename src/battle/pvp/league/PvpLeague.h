#pragma once

#include "battle/pvp/league/PlayerInforRankingData.h"

namespace wk {

/// The user and 999 invented players, ranked by cups.
class PvpLeague {
public:
    /// How many rows the ranking screen lists.
    static constexpr int kRowsListed = 20;

    PlayerInforRankingDatas playerInforRankingDatas;
    /// The same rows by cups. Those far below the user are trimmed off for the rest of the run.
    RankingRows playerInforRankingDataSortedList;
    RankingRow playerInforRankingUser;

    void LoadOrCreate();
    /// Lets some rivals gain cups on a new day, and sorts.
    void UpdateData();
    /// Sorts, and trims.
    void UpdateInforRankingDataSorted();
    /// The user's position, from 1. It sorts first.
    int GetNumberTopPlayerInforUser();
    PlayerInforRankingData& GetPlayerInforUser() const { return *playerInforRankingUser; }
    /// Gives the user cups and writes the file.
    void AddUserCups(int cups);
    /// For the after-battle ranking, which sets the rows out as they stood before cups that are already saved, and
    /// gives them back as it counts them. It writes nothing, so the file keeps them meanwhile.
    void SetAsideUserCups(int cups);
    void SaveDataAllPlayerInforRankingDataList() const { playerInforRankingDatas.WriteFile(); }

private:
    void Drift();
};

}  // namespace wk
