/*
 * Runs a stage from locked to unlocked, and then through repeated waits for coins. InitData loads
 * the saved state and subscribes to the clock; the check in DetectMonster counts the feet on the
 * stage and shows a hint, a countdown or the collect button. NextSecond advances the wait only
 * while the stage is full, and Collect pays and starts it again. These steps share
 * isMonstersFullStage and secondProcessing_, both of which are stored. The free functions look up
 * the stage under a given area for the monsters' side.
 */
#include "dressup/album/StageInLandAlbum.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/album/SkeletonColorCustom.h"
#include "engine/gfx/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/RewardedPopup.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/timing/TimingManager.h"
#include "foundation/util/SaturatedSum.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {
namespace {

constexpr int kDefaultSeconds = 300;
constexpr int kDefaultCoins = 20;
constexpr int kSecondsPerMinute = 60;
constexpr float kDetectPeriod = 0.1f;
constexpr float kButtonFadeSeconds = 0.13f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kMaskEndScale = 1.5f;

/// No amount or period of coins is below 0: such a value, however it reached the store, reads as the default.
int StoredCoinValue(const char* key, int fallback) {
    const int stored = Prefs().GetInt(key, fallback);
    return stored < 0 ? fallback : stored;
}

}  // namespace

// Stages and monsters stand on the map, so whether they overlap does not depend on where the map is shown.
StageInLandAlbum* StageUnder(const Node& feet) {
    const Rect area = feet.RectIn(*Game().albumManager->bgAlbumObject);
    for (StageInLandAlbum* stage : Game().albumManager->stageInLandAlbums) {
        // Where stages overlap, the earlier one in the list is returned.
        if (stage->node().IsShown() && stage->AreaOnMap().Overlaps(area)) return stage;
    }
    return nullptr;
}

Rect StageInLandAlbum::AreaOnMap() const {
    // Every monster asks within the same frame.
    if (std::exchange(areaOnMapFrame_, Time::FrameCount()) != Time::FrameCount()) {
        // Measured by the first call in a frame and reused by the rest, so a stage that moves
        // after that call is seen in its new place from the next frame.
        areaOnMap_ = boxColliderDetect->RectIn(*Game().albumManager->bgAlbumObject);
    }
    return areaOnMap_;
}

StageInLandAlbum* LockedStageUnder(const Node& feet) { return LockedStageUnder(feet.WorldRect()); }

// Works in world coordinates, unlike StageUnder, so the area passed in must be in them too.
StageInLandAlbum* LockedStageUnder(const Rect& area) {
    for (StageInLandAlbum* stage : Game().albumManager->stageInLandAlbums) {
        if (stage->node().IsShown() && !stage->IsUnlock() && stage->boxStageLock->WorldRect().Overlaps(area)) {
            return stage;
        }
    }
    return nullptr;
}

void StageInLandAlbum::Awake() {
    OnTap(adsUnlockButton, [this] { WatchVideo(DataGame::fb_Position_Album, [this] { Unlock(); }); });
    OnTap(collectGoldButton, [this] { Collect(); });
}

void StageInLandAlbum::OnEnable() {
    InvokeRepeating("DetectMonster", kDetectPeriod, kDetectPeriod, [this] { DetectMonster(); });
}

void StageInLandAlbum::OnDisable() { CancelInvoke("DetectMonster"); }

void StageInLandAlbum::InitData() {
    // The land's own switch decides: a full stage earns from launch on, before the album is ever opened.
    if (isInitData_ || !node().Parent()->IsActive()) return;
    secondCollect_ = StoredCoinValue(DataGame::secondProcessingDanceCollectCoin_FBRemote, kDefaultSeconds);
    coinCollect_ = StoredCoinValue(DataGame::coinCollectAfterProcessedDance_FBRemote, kDefaultCoins);
    isMonstersFullStage = Flag(Format(DataGame::isFullMonsterStageInLandAlbum_id, idStage));
    // Only the lower end is limited. A stored 400 against a period of 300 leaves -100, which
    // UpdateDataWhenFullMonsterOnStage treats as ready to collect.
    secondProcessing_ = std::max(0, Prefs().GetInt(Format(DataGame::seconDanceGetCoinStageInLandAlbum_id, idStage)));
    UpdateData();
    // NextSecond counts only while processingObject is active, so it is set here from the saved
    // progress without waiting for a first DetectMonster.
    if (isMonstersFullStage) UpdateDataWhenFullMonsterOnStage();
    // Reached once, because isInitData_ is set just after. A land that is switched off returns
    // before this and leaves the flag unset, so a later call can still do the work.
    TimingManager::Instance().callbackNextSecond.Add(this, &StageInLandAlbum::NextSecond);
    isInitData_ = true;
}

void StageInLandAlbum::UpdateData() {
    coinCollectText->SetText(fmt::format("x{:02}", coinCollect_));
    ShowState();
    // A saved unlock being loaded and a fresh one from Unlock both pass here. Once PlayUnlock has
    // changed the state, further calls do not replay it.
    if (!IsUnlock() && Flag(Format(DataGame::isUnlockStageInLandAlbum_id, idStage))) PlayUnlock();
}

void StageInLandAlbum::ShowState() {
    lockObject->SetActive(!IsUnlock());
    collectObject->SetActive(IsUnlock());
    skeletonColorCustom->SetColor(IsUnlock() ? colorUnLock : colorLock);
    skeletonAnimation->timeScale = IsUnlock() ? 1 : 0;
}

void StageInLandAlbum::PlayUnlock() {
    // The state changes at once, but the lock's objects are swapped only when the mask has faded,
    // or there would be nothing left to see fading.
    stateStageInLandAlbum = StateStageInLandAlbum::Collect;
    buttonAdsUnlockSCG->SetState(false, kButtonFadeSeconds);
    Tweens::Scale(imageMaskLockSR->node(), kMaskEndScale, kMaskSeconds).Linear();
    Tweens::Fade(*imageMaskLockSR, 0, kMaskSeconds).Linear().OnComplete([this] { ShowState(); });
}

int StageInLandAlbum::CountMonsters() const {
    const Rect box = AreaOnMap();
    return static_cast<int>(std::ranges::count_if(Game().albumManager->FeetOnMap(),
                                                  [&box](const Rect& feet) { return box.Overlaps(feet); }));
}

void StageInLandAlbum::DetectMonster() {
    // While the stage is locked or out of sight nothing is counted, and the last full mark stands.
    // A stage left full therefore goes on earning.
    if (!collectObject->IsShown()) return;
    const int count = CountMonsters();
    const bool isFull = count >= countMonsterActiveCollectScore;
    // The check runs ten times a second, but the flag is written only when it changes.
    if (std::exchange(isMonstersFullStage, isFull) != isFull) {
        SetFlag(Format(DataGame::isFullMonsterStageInLandAlbum_id, idStage), isFull);
    }
    if (isFull) {
        UpdateDataWhenFullMonsterOnStage();
    } else {
        // The time already earned is kept: secondProcessing_ is not reset, and the countdown
        // resumes from it when the stage is full again.
        notiObject->SetActive(true);
        collectGoldButton->node().SetActive(false);
        processingObject->SetActive(false);
    }
    countMonsterText->SetText(fmt::format("{}/{}", count, countMonsterActiveCollectScore));
}

void StageInLandAlbum::UpdateDataWhenFullMonsterOnStage() {
    // With a period of 300 and 75 seconds done, 225 are left: the text reads 03:45 and the image
    // is filled to 0.75, emptying as the wait goes on.
    const int left = SaturatedSum(secondCollect_, -secondProcessing_);
    notiObject->SetActive(false);
    collectGoldButton->node().SetActive(left <= 0);
    processingObject->SetActive(left > 0);
    // Also guards the division below: secondProcessing_ is not negative, so time left means that
    // the period is above 0.
    if (left <= 0) return;
    timeProcessingText->SetText(fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute));
    processingImage->fillAmount = static_cast<float>(left) / static_cast<float>(secondCollect_);
}

void StageInLandAlbum::NextSecond() {
    if (!isMonstersFullStage || !processingObject->IsActive()) return;
    // Stops at the period, so time beyond it does not count towards the next payout.
    secondProcessing_ = std::min(SaturatedSum(secondProcessing_, 1), secondCollect_);
}

void StageInLandAlbum::SaveSecondProcessing() const {
    // Before InitData the field does not hold the stored progress, and saving it would overwrite
    // that.
    if (!isInitData_) return;
    DRUtility::SetIntSave(Format(DataGame::seconDanceGetCoinStageInLandAlbum_id, idStage), secondProcessing_);
}

void StageInLandAlbum::RestartTimer() {
    secondProcessing_ = 0;
    SaveSecondProcessing();
}

void StageInLandAlbum::Unlock() {
    RestartTimer();
    // Has to precede UpdateData, which reads this flag to decide whether to play the unlocking.
    SetFlag(Format(DataGame::isUnlockStageInLandAlbum_id, idStage));
    UpdateData();
    Game().dailyMissionPopup->AddUnlockStage(1);
}

void StageInLandAlbum::Collect() {
    // The button stays up until the next check, which is long enough for a second tap.
    if (secondProcessing_ < secondCollect_) return;
    {
        // The payout is saved with the restarted timer; the confirmation's close only shows it.
        const Preferences::SaveTogether together(Prefs());
        // The capture is evaluated here and not when the popup closes, so the coins are added
        // within the same joint save as the timer.
        Game().rewardedPopup->ShowCallback(
            [count = Game().AddValueCoinCountLater(coinCollect_)] { Game().albumUI->AddCoinWithShowCoinTotal(count); });
        // Back at 0, the timer also turns away a second tap: with a period of 300, 0 is below it
        // and Collect returns at its first test.
        RestartTimer();
    }
    Game().dailyMissionPopup->AddCollectCoinFromShowtime(1);
}

}  // namespace wk
