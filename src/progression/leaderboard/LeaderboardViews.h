/*
 * Declares the podium place, the row cell and the list that shows the rivals. The widget pointers
 * start null and are used unchecked by the setters, so they must be assigned before data is set.
 */
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "progression/leaderboard/PlayerInforLeaderboardDatas.h"

namespace wk {

class Image;
class RecyclingList;
class Text;

using LeaderboardRows = std::vector<PlayerInforLeaderboardData>;

/// One place of the podium.
class TopInLeaderboard : public Component {
public:
    Image* flagImage = nullptr;
    Text* numberTopText = nullptr;
    Text* moneyText = nullptr;

    void SetData(int numberTop, const PlayerInforLeaderboardData& row);
};

class PlayerInforLeaderboardIdleCellView : public Component {
public:
    Text* indexText = nullptr;
    Text* namePlayerText = nullptr;
    Text* moneyText = nullptr;
    Image* flagImage = nullptr;
    /// The medals of the first three rows.
    std::array<Node*, 3> bgTops{};
    Image* bgCellImage = nullptr;
    const Picture* playerSprite = nullptr;

    // Takes the whole list because the index is both the row to read and the place to show.
    void SetData(const LeaderboardRows& rows, int startingIndex);
    void SetColorPlayer();
};

/// Feeds the scrolling list with the top ten.
class ControllEndhancedListLeaderboard : public Component {
public:
    RecyclingList* scroller = nullptr;
    // Must be in ranked order before LoadData, as cells read it by index while they are being
    // filled.
    LeaderboardRows playerInforLeaderboardList;

    void LoadData();
    void JumpToCell(int indexCell, float duration);
};

}  // namespace wk
