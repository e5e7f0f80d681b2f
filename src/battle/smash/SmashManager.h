#pragma once

#include <vector>

#include "battle/smash/MaterialChangeState.h"
#include "battle/smash/traps/TrapName.h"
#include "dressup/monster/MonsterData.h"
#include "engine/tween/Tween.h"

namespace wk {

class Animator;
class AskSmashPopup;
class CharacterManager;
class CharacterRagdoll;
class CompleteSmashPopup;
class GManControll;
class GoldDropInSmashController;
class SawTrapControll;
class SmashUI;
class StickTrapControll;

/// The smash mode: a monster is thrown about a bouncy castle until it is knocked out.
class SmashManager : public Component {
public:
    SmashUI* smashUI = nullptr;
    AskSmashPopup* askSmashPopup = nullptr;
    CompleteSmashPopup* completeSmashPopup = nullptr;
    /// Shown while the mode is open.
    Node* smashEnviromentsObject = nullptr;
    CharacterRagdoll* characterRagdoll = nullptr;
    CharacterManager* characterManager = nullptr;
    StickTrapControll* stickTrapControll = nullptr;
    SawTrapControll* sawTrapControll = nullptr;
    GManControll* gManControll = nullptr;
    /// The parade that carries the monster off. Has the states "Idle" and "Show".
    Animator* coffinAnimator = nullptr;
    /// While these are off, nothing can be grabbed.
    std::vector<Node*> touchObjects;
    std::vector<MaterialChangeState> materialChangeStates;
    /// The two bumps.
    std::vector<Node*> uDauObjects;
    // Both are masked to the monster's own four parts.
    Sprite* dirtyHeadObject = nullptr;
    Sprite* bloodHeadObject = nullptr;
    Node* audioAdsRectTransform = nullptr;
    GoldDropInSmashController* goldDropInSmashController = nullptr;
    std::vector<Node*> pointsDraggingTutorial;

    bool isDead = false;
    bool isOpenning = false;
    TrapName trapCurrent = TrapName::None;
    /// Seconds played in the mode over the whole run.
    int secondInMode = 0;

    /// Without a monster, one is put together from the player's parts.
    void Show(MonsterRef monsterData);
    /// Shows how to throw the monster, until that has been done once.
    void ShowTutorial();
    /// The one way out; it closes the mode's screens too.
    void Hide();
    /// The knock-out.
    void ShowComplete();
    /// Counts a second while the mode is open.
    void CallbackPlayingMode();

    /// Puts the other two away.
    void ShowTrap(TrapName trap);
    void HideTrap(TrapName trap);
    void ShowStickTrap() { ShowTrap(TrapName::Stick); }
    void ShowSawTrap() { ShowTrap(TrapName::Saw); }
    void ShowGManTrap() { ShowTrap(TrapName::GMan); }
    void HideStickTrap() { HideTrap(TrapName::Stick); }
    void HideSawTrap() { HideTrap(TrapName::Saw); }
    void HideGManTrap() { HideTrap(TrapName::GMan); }
    void HideAllTrap();
    void SaveTrapUsing() { trapSave_ = trapCurrent; }
    void ShowTrapAfterShowAskPopup();
    void SetStateTouchs(bool isOn);

    void SetMaterialOfCharacterDefault();
    void SetMaterialOfCharacterDirty();
    void SetMaterialOfCharacterBlood();

private:
    Node& NodeOf(TrapName trap) const;
    void StartTutorial();

    TrapName trapSave_ = TrapName::None;
    Tween knockOutDelay_;
};

}  // namespace wk
