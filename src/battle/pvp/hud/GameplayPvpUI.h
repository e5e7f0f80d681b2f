#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class BoosterPvpElementUI;
class Button;
class CoinAnimationClaim;
class ControllEndhancedListCharacterPvp;
class HealthPvpUI;
class HealthPvpUIPooling;
class Image;
class SkillPvpElementUI;
class StateCanvasGroup;
class Text;

/// The screen over the arena: the team's list before the fight, and health, skills and boosters during it.
class GameplayPvpUI : public UIBase {
public:
    /// What the screen shows of one side.
    struct SideViews {
        Text* powerText = nullptr;
        Text* powerOnProcessVSText = nullptr;
        Text* percentHealthOnProcessVSText = nullptr;
        Image* percentHealthOnProcessVSImage = nullptr;
        // What the first battle's tutorial points out, and what it says of it.
        Node* powerObject = nullptr;
        Node* messageObject = nullptr;

        void ShowPower(int power) const;
        void ShowHealth(float ratio) const;
    };

    int coinWin = 0;
    int coinLose = 0;
    Button* autoSelectButton = nullptr;
    Button* fightButton = nullptr;
    ControllEndhancedListCharacterPvp* controllEndhanced = nullptr;
    SideViews user;
    SideViews enemy;
    Animator* groupBattleAnimator = nullptr;
    Node* bottomObject = nullptr;
    Node* posBottomMoveToHideObject = nullptr;
    Node* itemsObject = nullptr;
    StateCanvasGroup* bottomIngorePowerSCG = nullptr;
    StateCanvasGroup* autoSelectButtonSCG = nullptr;
    StateCanvasGroup* fightButtonSCG = nullptr;
    HealthPvpUIPooling* healthPvpUIPooling = nullptr;
    CoinAnimationClaim* coinAnimationClaim = nullptr;
    Node* coinPoint = nullptr;
    Animator* coinAnimator = nullptr;
    SkillPvpElementUI* boomSkillElementUI = nullptr;
    SkillPvpElementUI* healthSkillElementUI = nullptr;
    BoosterPvpElementUI* rocketBoosterUI = nullptr;
    BoosterPvpElementUI* thorBoosterUI = nullptr;

    void Show() override;
    void ShowBottom();
    /// Slides the list away at `speed` world units a second.
    void HideBottom(float speed);
    void SetFightOffered(bool isOffered);
    void UpdateUserTotalPowerText(int power) const { user.ShowPower(power); }
    void UpdateEnemyTotalPowerText(int power) const { enemy.ShowPower(power); }
    void UpdatePercentHealthUser(float ratio) const { user.ShowHealth(ratio); }
    void UpdatePercentHealthEnemy(float ratio) const { enemy.ShowHealth(ratio); }
    HealthPvpUI& RegisterHealthUI();
    void ReturnHealthUI(HealthPvpUI& bar);
    /// Fills the board with the strongest monsters, or empties a full one.
    void AutoSelect();
    /// Pays the battle's coins; it ends when they have been counted.
    Routine GetCoinEndGame();

protected:
    void Start() override;
    void CallShowed() override;

private:
    void Fight();
    Routine TeachSelection(int count);
    void PointAtCells(int count);
    void SetPowersExplained(bool isExplained);
    void EndFightTutorial();

    std::optional<Vec2> posBottomStart_;
};

}  // namespace wk
