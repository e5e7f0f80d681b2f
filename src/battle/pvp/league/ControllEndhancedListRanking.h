#pragma once

#include "battle/pvp/league/PlayerInforRankingData.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wk {

class PlayerInforCellViewPvp;
class RecyclingList;

/// A stretch of the league on a recycling list.
class ControllEndhancedListRanking : public Component {
public:
    static constexpr int kAbsent = -1;

    RecyclingList* scroller = nullptr;
    /// A null row is a gap.
    RankingRows playerInforRankingList;

    /// The twenty rows that end just below the user, or the top twenty.
    void LoadData();
    /// From a little above where `cupAdd` more cups take the user, down to just below the user.
    /// Unless nobody is passed, a row with `kArrivalId` stands at the new place.
    void LoadDataWithAddCupNew(int cupAdd);
    /// Takes the user's row out. The rows below move up when `closesGap`.
    void VacateUserRow(bool closesGap);
    void Reload();

    int GetDataIndex(int id) const;
    /// Null while that row is out of sight.
    PlayerInforCellViewPvp* GetCell(int id) const;
    /// Brings the row as near to the top as it can come.
    void JumpToCell(int index);
    Tween JumpToCell(int index, float tweenTime);

private:
    /// Takes a row out and moves those below it up one rank.
    void Withdraw(int index);
};

}  // namespace wk
