#pragma once

#include "engine/scene/Node.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ControllEndhancedListCharacterInLobbyPvp;
class ElementUpgradePvp;
class GiftPvpController;
class MainMonsterInLobby;
class Text;

/// The home of PvP: the player's power, skills and monsters, and the way into a battle.
class LobbyPvpUI : public UIBase {
public:
    /// Shown on the battle button; it is not charged.
    int dollaBattle = 0;
    GiftPvpController* giftPvpController = nullptr;
    ControllEndhancedListCharacterInLobbyPvp* controllEndhancedListCharacterInLobbyPvp = nullptr;
    Button* homeButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* yourTeamButton = nullptr;
    Button* rankButton = nullptr;
    Button* battleButton = nullptr;
    Text* powerTotalText = nullptr;
    Text* dollaBattleText = nullptr;
    Node* upgradePanelObject = nullptr;
    Node* yourTeamPanelObject = nullptr;
    MainMonsterInLobby* mainMonsterInLobby = nullptr;
    Prefab<ElementUpgradePvp> skillRowPrefab;
    Node* skillRowsObject = nullptr;
    /// A way out has been taken, so the others wait for the next showing.
    bool ignoreClick = false;

    void Show() override;
    void Hide() override;
    /// Open, with no way out taken.
    bool IsStaying() const { return isOpenning && !isHideRunning && !ignoreClick; }
    /// After an interstitial, closes `screen` and opens the lobby.
    void ReturnFrom(UIBase& screen);
    void LeaveForEditor();
    /// Points out the battle button after the first gift.
    void CloseGiftPvpCallback();

protected:
    void Start() override;

private:
    void SpawnElenmentSkill();
    void ShowTab(bool isSkills);
    void BindExit(Button& button, void (LobbyPvpUI::*leave)());
    void LeaveForHome();
    void LeaveForRanking();
    void LeaveForBattle();
};

}  // namespace wk
