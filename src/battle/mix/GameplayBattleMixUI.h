/*
 * Declares the duel's screen, whose nodes and effects are set from outside while its private
 * routines drive them. Show begins a duel and Hide breaks it off. Between the two, the private
 * fields carry the verdict, the scores and the music from one stage to the next.
 */
#pragma once

#include "battle/mix/DuelResult.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class AudioPlayer;
class BrickLightShowing;
class Button;
class InforHuman;
class ParticleSystem;
class Text;

/// The duel itself: the opponent's countdown, three dance turns and the result.
class GameplayBattleMixUI : public UIBase {
public:
    InforHuman* userInfor = nullptr;
    InforHuman* enemyInfor = nullptr;
    Node* scorePanelObject = nullptr;
    Text* userScoreText = nullptr;
    Text* enemyScoreText = nullptr;
    // Shown only during the countdown, before the opponent's monster appears.
    Node* enemyWaitMixObject = nullptr;
    Text* enemyWaitMixTimeText = nullptr;
    ParticleSystem* mixingEnemyFX = nullptr;
    ParticleSystem* emojiLeftFX = nullptr;
    ParticleSystem* emojiRightFX = nullptr;
    /// Each holds one side's badge and monster.
    Node* userContainObject = nullptr;
    Node* enemyContainObject = nullptr;
    // Holds the result and its buttons; its input is off from the first tap on one of them until
    // the next result.
    Node* endScreenObject = nullptr;
    // Exactly one of this and loseObject is active once a result is shown.
    Node* winObject = nullptr;
    Node* loseObject = nullptr;
    ParticleSystem* winLeftFX = nullptr;
    ParticleSystem* winRightFX = nullptr;
    Button* homeWinButton = nullptr;
    Button* homeLoseButton = nullptr;
    Button* replayButton = nullptr;
    ParticleSystem* lightFX = nullptr;
    BrickLightShowing* brickLightShowing = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    Routine Battle();
    Routine WaitForEnemy();
    Routine Dance();
    Routine PresentWinner();

    void Reset();
    void StartParty();
    void StopParty();
    void CheckStateBattle();
    void ShowEndScreen();
    void ShowScores(int scoreUser, int scoreEnemy);
    // Counts `text` up from `shown` to `target`, and sets `shown` to `target` right away.
    void AnimationShowUpScore(Text& text, int& shown, int target);

    void GoHome();
    void Replay();

    // Where the two sides stood at Awake.
    float xPosUserFirst_ = 0;
    float xPosEnemyFirst_ = 0;
    // Valid from CheckStateBattle until the next Reset; before that it reads as a loss with no
    // points.
    DuelResult result_;
    // The scores the texts show or are still counting towards.
    int scoreUserCurrent_ = 0;
    int scoreEnemyCurrent_ = 0;
    // Null whenever the party is off; StopParty clears it.
    AudioPlayer* danceMusicBattleMixAP_ = nullptr;
};

}  // namespace wk
