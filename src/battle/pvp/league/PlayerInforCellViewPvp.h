#pragma once

#include "battle/pvp/league/PlayerInforRankingData.h"
#include "engine/scene/Node.h"

namespace wk {

class Image;
class Text;

/// Shows one row of the league.
class PlayerInforCellViewPvp : public Component {
public:
    Text* indexText = nullptr;
    Text* namePlayerText = nullptr;
    Text* totalCupText = nullptr;
    Image* flagImage = nullptr;
    Image* bgCellImage = nullptr;
    const Picture* otherSprite = nullptr;
    const Picture* userSprite = nullptr;
    /// The row shown, or null for a gap.
    RankingRow playerInforRankingData;

    /// A gap (null) and the row that the user has yet to arrive at stay unseen.
    void SetData(const RankingRow& row);
    void SetDataCopy(const PlayerInforCellViewPvp& other);
    /// Gives the row shown `addCup` more cups, and shows them.
    void UpdateCupText(int addCup);
    void Show() { node().alpha = 1; }
    void Hide() { node().alpha = 0; }
    void Active() { node().SetActive(true); }
    void InActive() { node().SetActive(false); }
};

}  // namespace wk
