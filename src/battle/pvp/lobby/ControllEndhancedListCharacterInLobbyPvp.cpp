/*
 * Lists the collected monsters behind a blank entry, whose cell shows the add panel and, when
 * tapped, leaves the lobby for the editor.
 */
#include "battle/pvp/lobby/ControllEndhancedListCharacterInLobbyPvp.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"

namespace wk {

void ControllEndhancedListCharacterInLobbyPvp::LoadData() {
    monsterDataList = StrongestFirst(CollectedMonsters());
    // The blank goes in after the sort, so its strength cannot move it from index 0, which
    // IsAddMonster tests.
    ListExtension::AddFront(monsterDataList, std::make_shared<MonsterData>());
    Reload();
}

void CharacterRowCellInLobbyPvpView::SetData(const MonsterRef& monster, int dataIndex) {
    MonsterCell::SetData(monster, dataIndex);
    addCharacterObject->SetActive(IsAddMonster());
    characterInforObject->SetActive(!IsAddMonster());
}

void CharacterRowCellInLobbyPvpView::OnTapped() {
    if (IsAddMonster()) Pvp().lobbyPvpUI->LeaveForEditor();
}

}  // namespace wk
