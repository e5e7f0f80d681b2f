/*
 * Runs the gym's numbers: the body status that decays by the minute, the level with its
 * experience, and the gauge that turns holding a finger into repetitions. The saved body status is
 * the true one; ratioStatusBody is that less any gain still waiting to be shown, and it picks the
 * band that names the animations. In a workout, UpProcessingReps raises the gauge step by step,
 * AddRep plays the lift when it is full, and Update lets it fall in between.
 */
#include "talking/gym/GymMode.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "talking/gym/GymEnergy.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

namespace {

// StopLifting finds the running gauge tween by this id.
constexpr char kGaugeTween[] = "processingRepsImage";
constexpr float kStepSeconds = 0.2f;

GymUI& Screen() { return *MiniGames().gymUI; }

}  // namespace

void GymMode::OnEnable() {
    const MonsterMainInfor& monster = TalkingManager::Instance().monsterMainInfor;
    monster.ApplyTo(*prepareSkeleton);
    monster.ApplyTo(*workoutSkeleton);
    energy->UpdateData();
}

void GymMode::Start() {
    constexpr float kMinute = 60;
    InvokeRepeating("ReduceRatioStatusBodyOnMinute", kMinute, kMinute, [this] { ReduceRatioStatusBodyOnMinute(); });
}

void GymMode::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && IsLive()) UpdateRatioStatusBodyFocusInGame();
}

void GymMode::UpdateStatusBody() {
    // With 0.6 stored and 0.1 not yet shown, the bar and the band stay at 0.5.
    ratioStatusBody = std::max(0.0f, Prefs().GetFloat(DataGame::ratioStatusBody) - unshownGain_.value_or(0));
    statusBodyGym = StatusOfRatio(ratioStatusBody);
    Screen().UpdateValueStatus();
    SetAnimationGymPrepareToIdle();
}

// Works on the stored value, not the shown one, so decay during a pending gain is not lost and the
// gain is not stored twice.
void GymMode::ChangeRatioStatusBody(float change) {
    DRUtility::SetFloatSave(DataGame::ratioStatusBody, Clamp01(Prefs().GetFloat(DataGame::ratioStatusBody) + change));
    UpdateStatusBody();
}

void GymMode::StoreStatusBodyGain() {
    constexpr float kStatusPerWorkout = 0.1f;
    const float stored = Prefs().GetFloat(DataGame::ratioStatusBody);
    const float raised = Clamp01(stored + kStatusPerWorkout);
    // The bar goes on showing the body without it until the marker arrives.
    unshownGain_ = unshownGain_.value_or(0) + std::max(0.0f, raised - stored);
    DRUtility::SetFloatSave(DataGame::ratioStatusBody, raised);
}

void GymMode::ShowStatusBodyGain() {
    unshownGain_.reset();
    UpdateStatusBody();
}

void GymMode::ReduceRatioStatusBodyOnMinute() {
    if (Prefs().GetFloat(DataGame::ratioStatusBody) > 0) ChangeRatioStatusBody(-downStatusBodyOnMinuteEXP);
}

void GymMode::UpdateRatioStatusBodyFocusInGame() {
    // Without a stamp the app has never been left in good order; that is no reason to lose the whole body.
    const DateTime left = GetSetTimeSave::GetTime(DataGame::dateTimeOutGame);
    if (left.IsZero()) return;
    const auto minutes = std::chrono::floor<std::chrono::minutes>(DateTime::Now() - left).count();
    // Only whole minutes count: 90 of them take off 0.0315. A clock turned back gives a negative
    // number and changes nothing.
    if (minutes > 0) ChangeRatioStatusBody(-static_cast<float>(minutes) * downStatusBodyOnMinuteEXP);
}

// At level 1, 60 experience and 190 more give level 2 with 150 left over. From level 4 the same
// sum gives level 5 with exactly 100, a full bar.
GymMode::Progress GymMode::Gained(float expAdd) const {
    const float experience = levelEXP + expAdd;
    if (experience < kLevelEXP) return {level, experience};
    const int next = std::min(level + 1, kTopLevel);
    return {next, next < kTopLevel ? experience - kLevelEXP : kLevelEXP};
}

void GymMode::StoreProgress(Progress progress) {
    DRUtility::SetIntSave(DataGame::levelGym, progress.level);
    DRUtility::SetFloatSave(DataGame::levelEXPGym, progress.levelEXP);
}

float GymMode::GetDurationReducePinWithLevel() const {
    constexpr float kSecondsPerLevel = 4;
    // Level 3 gives 5 + 4 * 3 = 17 seconds.
    return reducePinSecond + kSecondsPerLevel * static_cast<float>(level);
}

float GymMode::EarnedEXP() const {
    constexpr float kWarmUpRepsPerLevel = 2.5f;
    constexpr float kEXPPerRep = 10;
    // At level 2 the first 5 repetitions earn nothing, so 12 repetitions are worth 70.
    const float counted = static_cast<float>(repCount) - kWarmUpRepsPerLevel * static_cast<float>(level);
    return std::max(0.0f, counted * kEXPPerRep);
}

void GymMode::ResetDataGymmingHandle() {
    // Stops first, so that a lift still under way cannot add a repetition to the new count.
    StopLifting();
    ratioOnReps_ = 0;
    level = std::clamp(Prefs().GetInt(DataGame::levelGym), 0, kTopLevel);
    levelEXP = Prefs().GetFloat(DataGame::levelEXPGym);
    SetRepCount(0);
}

void GymMode::StopLifting() {
    Tweens::Kill(kGaugeTween);
    // Left set, this would keep Update from lowering the gauge and UpProcessingReps from taking
    // another step.
    isUpProcessingReps_ = false;
    repetition_.Stop();
    SetAnimationGymToIdle();
}

// Calls itself again through goOn after each step. It stops when the finger lifts, the time is up
// or a lift is playing; in the last case AddRep calls it once more at its end.
void GymMode::UpProcessingReps() {
    GymUI& screen = Screen();
    if (!screen.isFingerHolding || !screen.isHasPin || isAnimationUpRepsRunning() || isUpProcessingReps_) return;
    isUpProcessingReps_ = true;
    ratioOnReps_ = std::min(ratioOnReps_ + Band().gaugeStep, 1.0f);
    if (ratioOnReps_ >= 1) repetition_ = StartRoutine(AddRep(1));

    const auto goOn = [this] {
        isUpProcessingReps_ = false;
        UpProcessingReps();
    };
    Image& gauge = *screen.processingRepsImage;
    Tweens::Field(gauge, gauge.fillAmount, ratioOnReps_, kStepSeconds).Linear().SetId(kGaugeTween).OnComplete(goOn);
}

void GymMode::Update() {
    constexpr float kSlowFallFrom = 0.5f;
    if (ratioOnReps_ <= 0 || isUpProcessingReps_) return;
    // While the time runs, a full gauge takes a third of a second to fall to half, then a tenth of
    // a second to empty.
    const bool isSlow = ratioOnReps_ >= kSlowFallFrom && Screen().isHasPin;
    const float speed = isSlow ? speedRatioOnRepsLevel2 : speedRatioOnRepsLevel1;
    ratioOnReps_ = std::max(0.0f, ratioOnReps_ - speed * Time::Delta());
    Screen().processingRepsImage->fillAmount = ratioOnReps_;
}

Routine GymMode::AddRep(int count) {
    constexpr float kLiftSpeed = 1.2f;
    constexpr float kGruntDelay = 0.5f;
    TrackEntry& lift = workoutSkeleton->SetAnimation(Band().name, false);
    lift.timeScale = kLiftSpeed;
    Audio().PlayOneShot(Clips().pullUpAudioClip, 1, kGruntDelay);
    co_await lift.Done();

    // Counted only after the animation, so a lift that StopLifting breaks off is worth nothing.
    SetRepCount(repCount + count);
    SetAnimationGymToIdle();
    // Cleared before the next step: this routine is still running, and UpProcessingReps refuses
    // while the handle says so.
    repetition_ = {};
    UpProcessingReps();
}

void GymMode::SetRepCount(int count) {
    repCount = count;
    Screen().UpdateValuerepsText(Format(Translate("GymReps"), count));
}

void GymMode::SetAnimationGymPrepareToIdle() { prepareSkeleton->SetAnimation(Band().Pose(), true); }

void GymMode::SetAnimationGymToIdle() { workoutSkeleton->SetAnimation(Format("Idle_{0}", Band().name), true); }

}  // namespace wk
