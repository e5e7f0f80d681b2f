#pragma once

#include "battle/pvp/team/MonsterCell.h"
#include "battle/pvp/team/MonsterList.h"

namespace wk {

/// The player's monsters, strongest first, behind a cell that leads to making another.
class ControllEndhancedListCharacterInLobbyPvp : public MonsterList {
public:
    void LoadData();
};

class CharacterRowCellInLobbyPvpView : public MonsterCell {
public:
    Node* addCharacterObject = nullptr;
    Node* characterInforObject = nullptr;

    void SetData(const MonsterRef& monster, int dataIndex) override;

protected:
    void OnTapped() override;

private:
    bool IsAddMonster() const { return index == 0; }
};

}  // namespace wk
