#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Animator;
class BallItemGameInTalking;
class Button;
class Toggle;

/// The game room: the ball, the voice switch and the doors to the mini games.
class GameRoomUI : public Component {
public:
    /// The cushion and the label of the ball, shown until it is picked up.
    Node* bgItemGameImage = nullptr;
    Node* bgNameItemGameCG = nullptr;
    BallItemGameInTalking* ballItemGameInTalking = nullptr;
    Button* miniGameButton = nullptr;
    Button* gymButton = nullptr;
    Animator* miniGameButtonAnimator = nullptr;
    Animator* gymButtonAnimator = nullptr;
    Node* notiFreeStageObject = nullptr;
    Toggle* microDetectToggle = nullptr;

    /// Stores the voice switch and acts on it.
    void CallbackStateMicroDetect(bool state, bool playSound);

protected:
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ShowBallRest(bool isShown);
    void UpdateFreeStageBadge();
    Routine TakeTurnsWaving();
};

}  // namespace wk
