/*
 * Lays a flat list of monsters out in rows on a recycling scroller. Reload sets the filler and the
 * row count, and the filler tells each row the index of its first entry. Lookups go the other way,
 * from entry to row by division and then to column by subtraction.
 */
#include "battle/pvp/team/MonsterList.h"

#include "battle/pvp/team/MonsterCell.h"
#include "engine/core/Strings.h"
#include "engine/ui/RecyclingList.h"

namespace wk {
namespace {

constexpr float kJumpSeconds = 0.15f;

}  // namespace

void CharacterCellView::SetData(const std::vector<MonsterRef>& monsters, int startingIndex) {
    startingIndex_ = startingIndex;
    int index = startingIndex;
    for (MonsterCell* cell : rowCellViews) {
        // Cells past the end of the list get null and hide, as in a last row that is only part
        // full.
        cell->SetData(index < std::ssize(monsters) ? monsters[index] : nullptr, index);
        ++index;
    }
    node().name = Format("Cell {0} to {1}", startingIndex, index - 1);
}

MonsterCell* CharacterCellView::GetRowCellView(int dataIndex) const {
    const int column = dataIndex - startingIndex_;
    return column >= 0 && column < std::ssize(rowCellViews) ? rowCellViews[column] : nullptr;
}

MonsterCell* MonsterList::GetRowCellView(int dataIndex) const {
    // With 4 cells per row, entry 6 is in row 6 / 4 = 1, which starts at entry 4, so its column is
    // 2.
    const Node* row = scroller->CellAt(dataIndex / numberOfCellsPerRow);
    return row ? row->Get<CharacterCellView>()->GetRowCellView(dataIndex) : nullptr;
}

void MonsterList::JumpToCell(int dataIndex) {
    scroller->ScrollTo(dataIndex / numberOfCellsPerRow, 0, kJumpSeconds).SetEase(Ease::OutQuad);
}

void MonsterList::Reload() {
    scroller->fillCell = [this](Node& row, int index) {
        row.Get<CharacterCellView>()->SetData(monsterDataList, index * numberOfCellsPerRow);
    };
    // Rounds up so that a part-filled row counts: 9 monsters at 4 per row give 12 / 4 = 3 rows.
    scroller->Reload((Count() + numberOfCellsPerRow - 1) / numberOfCellsPerRow);
    scroller->JumpTo(0, 0);
}

}  // namespace wk
