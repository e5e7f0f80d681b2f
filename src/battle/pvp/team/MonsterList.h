#pragma once

#include <vector>

#include "dressup/monster/MonsterData.h"
#include "engine/scene/Component.h"

namespace wk {

class MonsterCell;
class RecyclingList;

/// One row of a `MonsterList`, in the battle screen and in the lobby alike.
class CharacterCellView : public Component {
public:
    std::vector<MonsterCell*> rowCellViews;

    void SetData(const std::vector<MonsterRef>& monsters, int startingIndex);
    /// The cell that shows that entry, or null when it is not in this row.
    MonsterCell* GetRowCellView(int dataIndex) const;

private:
    int startingIndex_ = 0;
};

/// Monsters in rows on a recycling list, as the lobby and the battle screen show them.
class MonsterList : public Component {
public:
    int numberOfCellsPerRow = 4;
    RecyclingList* scroller = nullptr;
    std::vector<MonsterRef> monsterDataList;

    int Count() const { return static_cast<int>(monsterDataList.size()); }
    /// Null while that entry is out of sight.
    MonsterCell* GetRowCellView(int dataIndex) const;
    void JumpToCell(int dataIndex);

protected:
    /// Shows `monsterDataList` from its top.
    void Reload();
};

}  // namespace wk
