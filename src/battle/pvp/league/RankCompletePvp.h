#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ControllEndhancedListRanking;
class PlayerInforCellViewPvp;

/// Adds a battle's cups, and shows the user's row climbing the league.
class RankCompletePvp : public UIBase {
public:
    ControllEndhancedListRanking* controllEndhanced = nullptr;
    Button* continueButton = nullptr;
    /// The copy of the user's row that floats over the list.
    PlayerInforCellViewPvp* userPlayerInforCellViewPvp = nullptr;

    void ShowWithAddCupUser(int addCup);

protected:
    void Awake() override;

private:
    Routine ShowWithAddCupUserCoroutine(int addCup);
    Routine Climb(int userIndex, int arrivalIndex, int addCup);
    Routine CountUpInPlace(int addCup);
    Routine ScaleFloatingRow(float scale);
    /// The view of that row, which is brought into sight if need be.
    PlayerInforCellViewPvp& CellOf(int id);
};

}  // namespace wk
