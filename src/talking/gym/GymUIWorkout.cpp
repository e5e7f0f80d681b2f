/*
 * Carries a workout from its start to its result. ShowGymingScreen resets the state and starts
 * ReducePin, which waits for the first press, runs the time bar down and then calls
 * HandleShowComplete. Quitting leads to the same method, and isResultDue_ keeps the two ways from
 * giving two results. The handle workout_ holds first the countdown and then the wait for the
 * result.
 */
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/QuestNotificationPopup.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/gym/GymCompleteUI.h"
#include "talking/gym/GymMode.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

constexpr char kHintCall[] = "ShowHandTouch";
constexpr float kHintDelay = 2;

}  // namespace

void GymUI::ShowGymingScreen() {
    PlayMusic(Clips().gymMusicAudioClip);
    ShowView(gymHandleScreenObject);
    MiniGames().gymMode->ResetDataGymmingHandle();
    isHasPin = true;
    isFingerHolding = false;
    hasPressed_ = false;
    isResultDue_ = true;
    processingRepsImage->fillAmount = 0;
    ShowHandTouch();
    workout_ = StartRoutine(ReducePin());
    Game().dailyMissionPopup->AddPlayGym(1);
}

Routine GymUI::ReducePin() {
    Image& bar = *processingPinTurnImage;
    bar.fillAmount = 1;
    // Waits on hasPressed_ because it stays set after the finger lifts; a short tap could be
    // missed by watching isFingerHolding.
    co_await Until([this] { return hasPressed_; });
    const float reducePinRealitySecond = MiniGames().gymMode->GetDurationReducePinWithLevel();
    timeBar_ = Tweens::Field(bar, bar.fillAmount, 0, reducePinRealitySecond).Linear();
    co_await timeBar_.Done();
    // Must stay the last step, since HandleShowComplete stops the very routine that makes this
    // call.
    HandleShowComplete(true);
}

void GymUI::Press() {
    isFingerHolding = true;
    hasPressed_ = true;
    HideHandTouch();
    MiniGames().gymMode->UpProcessingReps();
    PlaySound(Clips().tapInGymAudioClip);
}

void GymUI::Release() {
    isFingerHolding = false;
    Invoke(kHintCall, kHintDelay, [this] { ShowHandTouch(); });
}

void GymUI::ShowHandTouch() {
    // A finger lifted after the time is up still schedules the hint, so the state is tested again
    // when the two seconds are over.
    if (isHasPin && gymHandleScreenObject->IsActive()) handTouchObject->SetActive(true);
}

void GymUI::HideHandTouch() {
    CancelInvoke(kHintCall);
    handTouchObject->SetActive(false);
}

void GymUI::AskToQuit() {
    DRUtility::SetPauseGame(TagTimeScaleSet::Gym);
    MiniGames().askQuitPopup->ShowWithCallback([this](bool quits) {
        // Resumes whatever the answer, so that each pause taken above is given back.
        DRUtility::SetResumeGame(TagTimeScaleSet::Gym);
        if (quits) HandleShowComplete(false);
    });
}

void GymUI::HandleShowComplete(bool isWaitEndAnimation) {
    // The result stays due while ShowResult waits for the last repetition. Quitting during that
    // wait therefore still gets through, replaces the waiting routine and shows the result without
    // the wait.
    if (!isResultDue_) return;
    isHasPin = false;
    HideHandTouch();
    // A wait left over from this workout would show a second result, or end the next workout.
    workout_.Stop();
    timeBar_.Kill();
    workout_ = StartRoutine(ShowResult(isWaitEndAnimation));
}

Routine GymUI::ShowResult(bool isWaitEndAnimation) {
    GymMode& gym = *MiniGames().gymMode;
    if (isWaitEndAnimation) co_await Until([&gym] { return !gym.isAnimationUpRepsRunning(); });
    gym.StopLifting();
    isResultDue_ = false;
    MiniGames().gymCompleteUI->ShowWithData(gym.repCount, gym.repCount, gym.EarnedEXP());
}

}  // namespace wk
