/*
 * Stages the muscle contest as one routine, restarted whenever the component is enabled. Contest
 * draws and pays the verdict first, then darkens and lights the stage, lets the player change
 * poses by tapping, and raises the judges' signs. Taps and routine meet through three flags:
 * canChangeAnimRandom_ admits taps, isCanShowDoneButton_ lets a tap bring up the done button, and
 * isShowPoin_ tells the routine to go on to the scores. Complete hands the coins to the result
 * popup.
 */
#include "talking/gym/GymStageTalkingUI.h"

#include "engine/anim/Animator.h"
#include "engine/input/EventTrigger.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"
#include "talking/gym/GymMode.h"
#include "talking/gym/GymStageCompleteUI.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

namespace {

constexpr float kDarkSeconds = 0.5f;
constexpr float kLightSeconds = 0.9f;
constexpr float kShortestShowSeconds = 4;
constexpr float kClosingSeconds = 1.8f;
constexpr float kTitleSeconds = 0.2f;
constexpr float kSignSeconds = 0.5f;

}  // namespace

void GymStageTalkingUI::Awake() {
    eventTrigger->onDown.Add(this, [this](const Touch&) { Tap(); });
    OnTap(doneButton, [this] { EndShow(); });
    OnTap(completeButton, [this] { Complete(); });
}

void GymStageTalkingUI::OnEnable() { StartRoutine(Contest()); }

Routine GymStageTalkingUI::Contest() {
    Audio().Pause(TypeAudio::Music);
    // Must run before DarkenStage, whose pose is taken from band_.
    UpdateDataWithStatusBody();
    DarkenStage();
    co_await Seconds(kDarkSeconds);

    LightStage();
    co_await Seconds(kLightSeconds);

    PlayAnimRandom();
    handTouchObject->SetActive(true);
    canChangeAnimRandom_ = true;
    co_await Seconds(kShortestShowSeconds);
    // Shows nothing by itself: the button appears with the next tap, so at the earliest 0.5 + 0.9
    // + 4 = 5.4 seconds into the contest.
    isCanShowDoneButton_ = true;
    // Waits without limit for EndShow.
    co_await Until([this] { return isShowPoin_; });

    Audio().Pause(TypeAudio::Music);
    PlaySound(Clips().*band_->closingClip);
    co_await Seconds(kClosingSeconds);
    nameStageAC->Play("Show");
    co_await Seconds(kTitleSeconds);
    RaiseSigns();
    co_await Seconds(kSignSeconds);

    PlayAnimPrepare();
    completeButton->node().SetActive(true);
}

void GymStageTalkingUI::UpdateDataWithStatusBody() {
    const StatusBodyGym status = MiniGames().gymMode->statusBodyGym;
    band_ = &BandOf(status);
    verdict_ = Judge(status);
    // The verdict is paid as it is drawn, with the free entry that it spends: a kill during the show loses neither.
    Preferences::SaveTogether together(Prefs());
    MiniGames().gymUI->SpendContestEntry();
    // Held until Complete passes it on; it stays empty when the verdict brings no coins.
    countCoins_ = verdict_.coinGetted > 0 ? Game().AddValueCoinCountLater(verdict_.coinGetted) : Callback{};
}

// Puts back all that an earlier contest may have left: flags, buttons, signs and light.
void GymStageTalkingUI::DarkenStage() {
    isShowPoin_ = false;
    isCanShowDoneButton_ = false;
    canChangeAnimRandom_ = false;
    for (Node* hidden : {&doneButton->node(), &completeButton->node(), handTouchObject, lightObject}) {
        hidden->SetActive(false);
    }
    for (const ScoreSign& sign : signs) sign.handPointAC->Play("Hide");
    nameStageAC->Play("Idle");
    TalkingManager::Instance().monsterMainInfor.ApplyTo(*skeletonAnimation);
    skeletonAnimation->color = unlitColor;
    PlayAnimPrepare();
}

void GymStageTalkingUI::LightStage() {
    constexpr float kSwitchVolume = 0.75f;
    PlayMusic(Clips().*band_->contestMusic);
    Audio().PlayOneShot(Clips().lightShowAudioClip, kSwitchVolume);
    lightObject->SetActive(true);
    skeletonAnimation->color = kWhite;
}

void GymStageTalkingUI::RaiseSigns() {
    for (std::size_t judge = 0; judge < signs.size(); ++judge) {
        // The verdict must hold at least as many points as there are signs.
        signs[judge].pointText->SetText(std::to_string(verdict_.points[judge]));
        signs[judge].handPointAC->Play("Show");
    }
}

void GymStageTalkingUI::PlayAnimPrepare() { skeletonAnimation->SetAnimation(band_->Pose(), true); }

void GymStageTalkingUI::PlayAnimRandom() {
    constexpr int kFirstPose = 2;
    const int previous = indexAnimOld_;
    // Draws again until the pose differs from the last, so each tap shows a change. The band needs
    // at least two poses from kFirstPose up; with one, the loop would not end.
    do {
        indexAnimOld_ = ListExtension::Generator().Range(kFirstPose, band_->lastPose + 1);
    } while (indexAnimOld_ == previous);
    skeletonAnimation->SetAnimation(band_->Pose(indexAnimOld_), true);
}

void GymStageTalkingUI::Tap() {
    if (!canChangeAnimRandom_) return;
    PlaySound(Clips().tapInGymAudioClip);
    PlayAnimRandom();
    handTouchObject->SetActive(false);
    // Early taps only change the pose, and once the button is up further taps do not repeat its
    // sound.
    if (!isCanShowDoneButton_ || doneButton->node().IsActive()) return;
    PlaySound(Clips().eXPUpAudioClip);
    doneButton->node().SetActive(true);
}

void GymStageTalkingUI::EndShow() {
    // Later taps must not replace the pose while the scores are given.
    canChangeAnimRandom_ = false;
    doneButton->node().SetActive(false);
    isShowPoin_ = true;
}

void GymStageTalkingUI::Complete() {
    completeButton->node().SetActive(false);
    Audio().Stop(TypeAudio::Sound);
    // The exchange empties countCoins_, so this contest's coins are handed over for counting only
    // once.
    MiniGames().gymStageCompleteUI->ShowWithData(verdict_.score, verdict_.coinGetted, std::exchange(countCoins_, {}));
}

}  // namespace wk
