/*
 * Runs the gym screen: it swaps between the first view, the workout and the contest, and hands the
 * player's taps on to GymMode, which holds the energy and the body status. Views and their
 * backgrounds change together in ShowView. A workout costs energy and leads to a result, after
 * which ShowScreenFromComplete returns to the first view and flies any gain not yet shown to the
 * status bar. The contest is entered for free or for a video; a free entry is noted at the tap and
 * spent later, through SpendContestEntry.
 */
#include "talking/gym/GymUI.h"

#include "ads/AdsManager.h"
#include "engine/input/EventTrigger.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "talking/gym/GymEnergy.h"
#include "talking/gym/GymMode.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

namespace {

GymMode& Gym() { return *MiniGames().gymMode; }

}  // namespace

bool GymUI::CheckFreeStageGym() { return GetSetTimeSave::IsFreeToday(DataGame::isFreeStageButton); }

void GymUI::Awake() {
    OnTap(backButton, [this] { AfterInterstitial([this] { GoBack(); }); });
    OnTap(gymButton, [this] { StartWorkout(); });
    OnTap(fullEnergyButton,
          [] { WatchVideo(DataGame::fb_Position_Refill_Energy, [] { Gym().energy->FullEnergy(); }); });
    OnTap(showSuperGymButton, [this] { EnterContest(); });
    fingerDownDetectET->onDown.Add(this, [this](const Touch&) { Press(); });
    fingerDownDetectET->onUp.Add(this, [this](const Touch&) { Release(); });
}

void GymUI::OnApplicationFocus(bool hasFocus) {
    // The day may have changed while the app was in the background, and with it whether the
    // contest is free.
    if (hasFocus) UpdateContestFace();
}

void GymUI::Show() {
    UIBase::Show();
    Gym().node().SetActive(true);
    ShowPrepareScreen();

    const MonsterMainInfor& monster = TalkingManager::Instance().monsterMainInfor;
    const bool isCatBanana = monster.mainMonsterName == MainMonsterName::CatBanana;
    catBananaMuscleContestButtonImage->node().SetActive(isCatBanana);
    muscleContestButtonSG->node().SetActive(!isCatBanana);
    gymShowingButtonImage->picture = monster.iconGymShowingSprite;
    Surroundings::OfferConsent();
    Ads().ShowCollab(PositionShowCollab::Gym_Screen, true);
}

void GymUI::Hide() {
    UIBase::Hide();
    Gym().node().SetActive(false);
}

void GymUI::ShowView(const Node* view) {
    // Views are told apart by pointer, so view must be one of the three screen nodes; any other
    // would switch them all off.
    const bool isContest = view == gymStageScreenObject;
    Gym().bgGymPrepareObject->SetActive(view == idleScreenObject);
    Gym().bgGymHandleObject->SetActive(view == gymHandleScreenObject);
    Gym().bgGymStageObject->SetActive(isContest);
    for (Node* each : {idleScreenObject, gymHandleScreenObject, gymStageScreenObject}) each->SetActive(each == view);
    backButton->node().SetActive(!isContest);
    coinObject->SetActive(!isContest);
}

void GymUI::ShowPrepareScreen() {
    Audio().Pause(TypeAudio::Music);
    ShowView(idleScreenObject);
    UpdateContestFace();
    Gym().UpdateStatusBody();
    // The exchange yields false just once, so the ratio is refreshed on the first visit and left
    // alone when the view is shown again.
    if (!std::exchange(isUpdateFirstShow_, true)) Gym().UpdateRatioStatusBodyFocusInGame();
}

void GymUI::ShowStageGymScreen() { ShowView(gymStageScreenObject); }

void GymUI::ShowScreenFromComplete() {
    Show();
    // The gain is stored with the result; the flight only shows it, and once.
    if (Gym().HasUnshownStatusBodyGain() && !flight_.IsRunning()) flight_ = StartRoutine(FlyReward());
}

void GymUI::UpdateContestFace() {
    const bool isFree = CheckFreeStageGym();
    freeStageButtonObject->SetActive(isFree);
    adsStageButtonObject->SetActive(!isFree);
}

// Runs after the interstitial and goes by the view active at that moment. The first view leads out
// to the game room, a workout whose result is still due asks first, and otherwise the tap does
// nothing.
void GymUI::GoBack() {
    if (idleScreenObject->IsActive()) {
        FadeToGameRoom([this] { Hide(); });
    } else if (isResultDue_) {
        AskToQuit();
    }
}

void GymUI::StartWorkout() {
    constexpr float kNoticeSeconds = 1.5f;
    // Tested before the view changes, so a refused workout spends no energy and leaves the first
    // view up.
    if (!Gym().energy->CheckCanGymHandle()) {
        ShowNotice(Translate("InsufficientEnergy"), kNoticeSeconds);
        return;
    }
    ShowGymingScreen();
    Gym().energy->ReduceEnergy();
}

void GymUI::EnterContest() {
    const auto goOnStage = [this] { FadeBlack([this] { ShowStageGymScreen(); }); };
    // The face on the button decides, not a fresh look at the save, so the player gets the entry
    // that was on show when tapping.
    if (!freeStageButtonObject->IsActive()) {
        WatchVideo(DataGame::fb_Position_Muscle_Contest, goOnStage);
        return;
    }
    LogEvent(DataGame::fbADS_REWARD_CLICK_xxx, DataGame::fb_Position_Muscle_Contest);
    // Spent as the contest starts, in the save that pays it, so that a kill before then keeps it free; but on the day
    // of the tap, which the black fade may have left behind.
    freeContestTappedAt_ = DateTime::Now();
    goOnStage();
}

void GymUI::SpendContestEntry() {
    // The exchange empties the note, so a second call stores nothing. With a tap at 23:59:59 and a
    // contest starting at 00:00:01, the earlier time is stored and the new day keeps its own free
    // contest.
    if (const auto tappedAt = std::exchange(freeContestTappedAt_, std::nullopt)) {
        GetSetTimeSave::SetTime(DataGame::isFreeStageButton, *tappedAt);
    }
}

Routine GymUI::FlyReward() {
    constexpr float kPopSeconds = 0.2f;
    constexpr float kFlightSeconds = 2;

    // Input stays blocked for the flight and the shrinking, 2 + 0.2 = 2.2 seconds. A return added
    // before the matching call would leave it blocked.
    BlockInput(true);
    Node& marker = *repsEXPGettedObject;
    marker.SetWorldPosition(gymButton->node().WorldPosition());
    marker.SetScale(0);
    marker.SetActive(true);
    const Vec2 bar = processingStatusBodyImage->node().WorldRect().Centre();
    Tweens::Scale(marker, 1, kPopSeconds).Linear();
    Tweens::MoveX(marker, bar.x, kFlightSeconds).SetEase(Ease::OutBack);
    // Awaiting the vertical move covers the horizontal one too, which started with it and lasts as
    // long. Their different eases bend the path.
    co_await Tweens::MoveY(marker, bar.y, kFlightSeconds).SetEase(Ease::InOutBack).Done();
    co_await Tweens::Scale(marker, 0, kPopSeconds).SetEase(Ease::OutQuart).Done();

    marker.SetActive(false);
    BlockInput(false);
    if (idleScreenObject->IsShown()) PlaySound(Clips().eXPUpAudioClip);
    Gym().ShowStatusBodyGain();
}

void GymUI::UpdateValueStatus() {
    constexpr float kFillSeconds = 0.2f;
    statusBodyText->SetTerm(Gym().Band().term);
    Image& bar = *processingStatusBodyImage;
    // A fill still running would go on writing fillAmount against the new one. The new fill starts
    // from wherever the bar stands, so it does not jump.
    Tweens::Kill(bar);
    Tweens::Field(bar, bar.fillAmount, Gym().ratioStatusBody, kFillSeconds).Linear();
}

void GymUI::UpdateValuerepsText(std::string text) { repsText->SetText(std::move(text)); }

void GymUI::UpdateValueTextEnergy(std::string text) { energyText->SetText(std::move(text)); }

void GymUI::UpdateValueTextTimeRecoveryEnergy(std::string text) { recoveryTimeText->SetText(std::move(text)); }

}  // namespace wk
