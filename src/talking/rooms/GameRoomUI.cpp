/*
 * Runs the controls of the game room. Each enabling puts the ball back at rest, refreshes the gym
 * badge and sets the two door buttons waving in turn, while Start wires the taps, the ball and the
 * voice switch. The switch goes through CallbackStateMicroDetect, which TalkingUI also calls at
 * its own start to apply the stored choice without a sound.
 */
#include "talking/rooms/GameRoomUI.h"

#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"
#include "foundation/settings/Toggle.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BallItemGameInTalking.h"
#include "talking/screen/TalkingUI.h"
#include "talking/voice/MicroTalkingManager.h"

namespace wk {
namespace {

constexpr float kTurnSeconds = 4.15f;

bool IsVoiceOffered() { return Flag(DataGame::isShowMicroPhoneTalking_FBRemote, true); }

// A speed of 0 holds the button still in its default state instead of switching the animator off.
void SetWaving(Animator& animator, bool isWaving) {
    animator.Play(animator.defaultState);
    animator.speed = isWaving ? 1 : 0;
}

}  // namespace

void GameRoomUI::OnEnable() {
    ShowBallRest(true);
    ballItemGameInTalking->node().position = {};
    UpdateFreeStageBadge();
    StartRoutine(TakeTurnsWaving());
}

void GameRoomUI::Start() {
    microDetectToggle->node().SetActive(IsVoiceOffered());
    // Applied before the callback is added, so bringing the switch to its stored state neither
    // logs an event nor plays the tap.
    microDetectToggle->Apply(TalkingUI::isShowMicroManager());
    microDetectToggle->callbackState.Add(this, [this](bool isOn) {
        LogEvent(isOn ? DataGame::fbMICRO_ON : DataGame::fbMICRO_OFF);
        CallbackStateMicroDetect(isOn, true);
    });
    // Once grabbed, the ball's cushion and label stay hidden until the next OnEnable brings them
    // back.
    ballItemGameInTalking->onGrab.Add(this, [this] { ShowBallRest(false); });

    OnTap(miniGameButton, [] {
        AfterInterstitial([] {
            TalkingManager& pet = TalkingManager::Instance();
            pet.talkingUI->Hide();
            pet.miniGameInTalkingManager->chooseMiniGameTalkingUI->ShowWhenClosed();
        });
    });
    OnTap(gymButton, [] {
        AfterInterstitial([] {
            TalkingManager& pet = TalkingManager::Instance();
            pet.talkingUI->Hide();
            pet.miniGameInTalkingManager->gymUI->ShowWhenClosed();
            LogEvent(DataGame::fbCLICK_BATH);
        });
    });
}

// The badge is otherwise set only in OnEnable, so a change that came while the app was in the
// background would go unseen.
void GameRoomUI::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateFreeStageBadge();
}

void GameRoomUI::CallbackStateMicroDetect(bool state, bool playSound) {
    if (playSound) PlayTap();
    // The choice is stored as given, even if the switch is not offered and the microphone
    // therefore stays off below.
    SetFlag(DataGame::stateVoiceTalking, state);
    TalkingManager& pet = TalkingManager::Instance();
    // Without its switch the player could not turn the microphone off again.
    if (state && IsVoiceOffered()) {
        pet.talkingUI->microTalkingManager->RequestMicrophone();
    } else {
        pet.talkingUI->microTalkingManager->InActiveMicro();
        pet.SetStateIdle();
    }
}

void GameRoomUI::ShowBallRest(bool isShown) {
    bgItemGameImage->SetActive(isShown);
    bgNameItemGameCG->SetActive(isShown);
}

void GameRoomUI::UpdateFreeStageBadge() { notiFreeStageObject->SetActive(GymUI::CheckFreeStageGym()); }

Routine GameRoomUI::TakeTurnsWaving() {
    for (bool isGymsTurn = false;; isGymsTurn = !isGymsTurn) {
        SetWaving(*miniGameButtonAnimator, !isGymsTurn);
        SetWaving(*gymButtonAnimator, isGymsTurn);
        co_await Seconds(kTurnSeconds);
    }
}

}  // namespace wk
