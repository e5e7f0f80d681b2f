/*
 * Keeps the battle screen's monster list in step with the board. LoadData builds two lists in the
 * same order, so one index finds both a monster and its selection; taps and the bulk methods then
 * go through SetSelected, which changes the board first and the mark after.
 */
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "foundation/Shortcuts.h"

namespace wk {

void ControllEndhancedListCharacterPvp::LoadData() {
    monsterDataList = StrongestFirst(PlacedMonsters());
    dataCharacterRowCellViewDictionary.clear();
    for (const MonsterRef& monster : monsterDataList)
        dataCharacterRowCellViewDictionary.push_back({.monsterData = monster});
    Reload();
}

void ControllEndhancedListCharacterPvp::SetSelected(int index, bool isSelected) {
    GameplayPvp& battle = *Pvp().gameplayPvp;
    if (!battle.IsPreparing() || IsSelected(index) == isSelected) return;

    CharacterRowCellViewData& data = dataCharacterRowCellViewDictionary[index];
    MonsterCell* cell = GetRowCellView(index);
    if (!isSelected) {
        battle.RemoveCharacterFromBox(*data.monsterData);
    } else if (!battle.SetPlaceCharacterToSortBoxs(data.monsterData)) {
        if (cell) ShowNotice(Translate("NotificationFullBoxMapPvp"));
        // The mark stays false, as the monster found no place.
        return;
    }
    data.isSelected = isSelected;
    if (cell) cell->SetData(data.monsterData, index);
}

void ControllEndhancedListCharacterPvp::SelectRowCellView(int count) {
    // With a count of 5 and 3 entries, 3 are tried.
    for (int index = 0; index < std::min(count, Count()); ++index) SetSelected(index, true);
}

void ControllEndhancedListCharacterPvp::DisSelectRowCellView(int count) {
    for (int index = 0; index < std::min(count, Count()); ++index) SetSelected(index, false);
}

void CharacterRowCellView::SetData(const MonsterRef& monster, int dataIndex) {
    MonsterCell::SetData(monster, dataIndex);
    // Without a monster the index isn't looked up, as `at` throws for one outside the list.
    const bool isSelected = monster && list->IsSelected(index);
    bgSelected->SetActive(isSelected);
    tickSelected->SetActive(isSelected);
}

}  // namespace wk
