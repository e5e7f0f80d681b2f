#pragma once

#include "battle/pvp/team/MonsterCell.h"
#include "battle/pvp/team/MonsterList.h"

namespace wk {

/// Whether an entry of the list stands on the board.
struct CharacterRowCellViewData {
    bool isSelected = false;
    MonsterRef monsterData;
};

/// The battle screen's list, in which a tap puts a monster on the board or takes it off.
class ControllEndhancedListCharacterPvp : public MonsterList {
public:
    /// Lists the album's placed monsters, with none selected.
    void LoadData();
    /// Null before the first game.
    MonsterRef Strongest() const { return monsterDataList.empty() ? nullptr : monsterDataList.front(); }
    bool IsSelected(int index) const { return dataCharacterRowCellViewDictionary.at(index).isSelected; }
    /// Does nothing once the fight has started. A full board is announced only for an entry in sight.
    void SetSelected(int index, bool isSelected);
    /// The first `count` entries.
    void SelectRowCellView(int count);
    void DisSelectRowCellView(int count);

private:
    /// By the index in the list; a new game starts it afresh.
    std::vector<CharacterRowCellViewData> dataCharacterRowCellViewDictionary;
};

class CharacterRowCellView : public MonsterCell {
public:
    ControllEndhancedListCharacterPvp* list = nullptr;
    Node* bgSelected = nullptr;
    Node* tickSelected = nullptr;

    void SetData(const MonsterRef& monster, int dataIndex) override;

protected:
    void OnTapped() override { list->SetSelected(index, !list->IsSelected(index)); }
};

}  // namespace wk
