/*
 * Runs the pet's repeat-after-me cycle: pause, listen, record until silence, play the take back
 * louder, begin again. A second routine, CheckSound, watches for game sounds from the moment a
 * take starts and interrupts the cycle when it finds one. StopTalking is the common way out, and
 * StartRecordLoop replaces the loop that was running.
 */
#include "talking/voice/MicroTalkingController.h"

#include "engine/audio/AudioSource.h"
#include "foundation/Shortcuts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/voice/AudioClipExtension.h"

namespace wk {
namespace {

constexpr float kPauseBeforeListening = 0.7f;
constexpr float kSoundPoll = 0.1f;
/// The pet says it back this much louder.
constexpr float kGain = 3;

}  // namespace

void MicroTalkingController::OnEnable() {
    audioSource->SetMute(!Audio().IsSoundOn());
    StartRecordLoop();
}

void MicroTalkingController::OnApplicationFocus(bool hasFocus) {
    if (!IsLive()) return;
    if (hasFocus) {
        StartRecordLoop();
    } else {
        StopTalking();
        TalkingManager::Instance().SetStateIdle();
    }
}

void MicroTalkingController::HandleResetTalking() {
    StopTalking();
    if (IsLive()) StartRecordLoop();
}

void MicroTalkingController::StopTalking() {
    isRecording = false;
    isTalking = false;
    audioSource->Stop();
    recordLoop_.Stop();
    DropCapture();
}

void MicroTalkingController::StartRecordLoop() {
    recordLoop_.Stop();
    recordLoop_ = StartRoutine(RecordLoop());
}

Routine MicroTalkingController::RecordLoop() {
    TalkingManager& pet = TalkingManager::Instance();
    const Callback reset = [this] { HandleResetTalking(); };
    for (;;) {
        // The exchange zeroes the extra wait as it reads it: a value of 2 gives 2.7 seconds on the
        // first pass and 0.7 on later ones.
        co_await Seconds(std::exchange(secondWaitStartRecord, 0) + kPauseBeforeListening);
        StartDetectMicrophone();
        co_await WaitForVoice();

        // A refusal by the pet ends the loop. The `reset` callback it was given starts a new one
        // when called.
        if (!pet.SetStateListening(reset)) co_return;
        isRecording = true;
        // The watcher of the previous cycle may still be polling, so it is stopped before its
        // handle is overwritten.
        soundCheck_.Stop();
        soundCheck_ = StartRoutine(CheckSound());
        co_await WaitForSilence();

        const AudioClip take = AudioClipExtension::ChangeVolumnAudioClip(FinishTake(), kGain);
        if (!pet.SetStateTalking(reset)) co_return;
        isTalking = true;
        audioSource->Play(take);
        co_await Seconds(take.Length());

        isTalking = false;
        pet.SetStateIdle();
        audioSource->Stop();
        DropCapture();
    }
}

Routine MicroTalkingController::CheckSound() {
    const AudioPlayer* player = nullptr;
    while (!player) {
        co_await Seconds(kSoundPoll);
        player = Audio().GetAudioPlayerPlaying();
    }
    TalkingManager::Instance().SetStateIdle();
    // StopTalking ends the record loop but not this routine, which must live on to restart the
    // loop once the sound is over.
    StopTalking();
    co_await Until([player] { return player->stateAudio != StateAudio::Playing; });
    StartRecordLoop();
}

}  // namespace wk
