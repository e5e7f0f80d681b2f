/*
 * Runs the screen from the score roll to the dance panel. Show starts two routines side by side:
 * RollScore flickers random numbers and ends in SettleRoll, while Present waits out a pause, then
 * opens the dance panel, counts the completion and starts a tutorial or the pet news. SettleRoll
 * is the one place where the monster is saved, and hiding, leaving or losing focus calls it early.
 * When wantsDancePanel_ is set, Show skips all this and reopens the dance panel for the same
 * monster.
 */
#include "dressup/complete/CompleteUI.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/complete/CompletionTiming.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/SaturatedSum.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "progression/share/SetWallPaperUI.h"
#include "progression/share/ShareRecordUI.h"

namespace wk {
namespace {

constexpr int kLowestScore = 30;
constexpr int kHighestScore = 50;
constexpr int kHighestRolled = 1000;
// Seconds between two random numbers, and also what each pass adds to the roll's counter.
constexpr float kRollStep = 0.01f;
constexpr float kRumblePeriod = 0.2f;
constexpr char kRumble[] = "Rumble";

constexpr float kPanelInSeconds = 0.13f;
constexpr float kPanelOutSeconds = 0.2f;

constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kHandRestSeconds = 1;
constexpr char kHandTween[] = "handGuideUpCoinFX";

}  // namespace

void CompleteUI::Awake() {
    WireExits();
    OnTap(otherStagesButton, [this] { WatchVideo(DataGame::fb_Position_OtherStage, [this] { ChangeBackground(); }); });
    OnTap(shareButton, [] {
        Game().shareRecordUI->ShowWhenClosed();
        LogEvent(DataGame::fbSHARE_CLICK);
    });
    OnTap(setWallpaperButton, [] { Game().setWallPaperUI->SetWallPaper(); });
    upCoinButton->onClick.Add(this, &CompleteUI::AddCoinToPayout);
    coinGettedShareText->SetText(std::to_string(coinShareGetted));
    Game().shareRecordUI->SetCoidShareText(coinShareGetted);
}

// SettleRoll also cancels the rumble; this covers a node that is switched off in mid-roll.
void CompleteUI::OnDisable() { CancelInvoke(kRumble); }

void CompleteUI::Show() {
    if (Opening()) return;
    // Reading the request clears it, so the next Show is a new completion. This path rolls and
    // saves nothing, keeps the tune and leaves isPaid_ as it was, so a monster already paid for is
    // not paid for again.
    if (std::exchange(wantsDancePanel_, false)) {
        Open(completeMusic_);
        ShowDancePanel();
        ApplyAlbumButtonRule();
        return;
    }
    Open(GetCompleteMusic());
    for (const char* key : {DataGame::isMakeNewMonster, DataGame::isUnlockButtonAlbum, DataGame::isUnlockButtonSmash}) {
        SetFlag(key);
    }
    isPaid_ = false;
    Game().shareRecordUI->isShared = false;
    Game().shareRecordUI->UpdateCoinNotiObjects();
    panelShowScoreSCG->SetState(true, kPanelInSeconds);
    panelShowDanceSCG->SetState(false, 0);
    // Hidden until SettleRoll, since the roll would overwrite the number that a tap shows.
    upCoinButton->node().SetActive(false);
    HideCoinHint();
    // The dance panel may open before the roll ends, and the album button then already shows the new monster.
    characterManagerButtonAlbum->SetData(Game().characterManager->monsterData);
    const auto timing = CompletionTiming::Parse(Prefs().GetString(DataGame::timeShowComplete_FBRemote));
    // Cleared before the roll starts, because SettleRoll does nothing while it is true. It starts
    // out true, so a hide or focus loss before the first roll saves nothing.
    isRollSettled_ = false;
    roll_ = StartRoutine(RollScore(timing.rollTarget));
    StartRoutine(Present(timing.pause));
}

void CompleteUI::HideCoinHint() {
    Tweens::Kill(kHandTween);
    isCoinHintDue_ = false;
}

void CompleteUI::Update() {
    // One hand at a time: a tutorial's mask leaves the plus-coin button untappable, so its hint waits for the hand.
    handGuideUpCoinFX->SetActive(isCoinHintDue_ && !Game().tutorialManager->isShowing);
}

void CompleteUI::OnApplicationFocus(bool hasFocus) {
    // The app may be closed before it comes back: the monster is saved before the focus-loss writes drain.
    if (!hasFocus) SettleRoll();
}

void CompleteUI::ShowDanceScreen() {
    // Requested only when the screen is closed or closing; one that is already open has no need to
    // be reopened.
    wantsDancePanel_ = !isOpenning || isHideRunning;
    ShowWhenClosed();
}

void CompleteUI::Open(const AudioClip& music) {
    UIBase::Show();
    // Lets the ways out answer again, on a new completion and on a return to the dance panel
    // alike.
    isLeaving_ = false;
    bgCurrentObject->SetActive(true);
    PlayMusic(music);
    Game().timingPlayModeGlanvorObject->SetActive(true);
}

void CompleteUI::Hide() {
    // However the screen is closed, the monster it made is kept.
    SettleRoll();
    UIBase::Hide();
    wantsDancePanel_ = false;
    Game().timingPlayModeGlanvorObject->SetActive(false);
}

void CompleteUI::CallHided() {
    UIBase::CallHided();
    // Only draws and stores the index for later; the background on screen is hidden here and
    // replaced by the next UpdateBGShow.
    StoreBackground(Random::Index(bgObjects));
    bgCurrentObject->SetActive(false);
}

Routine CompleteUI::Present(float pause) {
    // The pause runs from the end of the show animation, so the dance panel may open while the score still rolls.
    co_await Until([this] { return !isOpenRunning; });
    co_await Seconds(pause);
    // A hide that began during the pause ends the routine, so the completion is not counted and no
    // hand appears on a closing screen.
    if (isHideRunning) co_return;
    ShowDancePanel();
    // Counted before the tutorial is chosen, because that choice reads the number of turns played.
    CountCompletion();
    ShowTutorialAtComplete();
    AnnouncePet();
}

Routine CompleteUI::RollScore(float target) {
    InvokeRepeating(kRumble, kRumblePeriod, kRumblePeriod, [] { Vibration::Vibrate(); });
    moneyFallFX->Play();
    // The final score, 30 to 50 with both ends included, is drawn before the first wait, so a
    // settle in mid-roll already has it. The numbers rolled below are only for show.
    scoreMonster = Random::Range(kLowestScore, kHighestScore + 1);
    float counter = 0;
    do {
        ShowScore(Random::Range(0, kHighestRolled + 1));
        co_await RealSeconds(kRollStep);
        // Adds the nominal step, not measured time: a target of 1 takes about 100 passes, and
        // waits that overrun lengthen the roll. A target of 0 still shows one number.
        counter += kRollStep;
    } while (counter < target);
    SettleRoll();
}

void CompleteUI::SettleRoll() {
    // The first caller wins; later ones return here, so the monster is not saved twice.
    if (std::exchange(isRollSettled_, true)) return;
    roll_.Stop();
    CancelInvoke(kRumble);
    ShowScore(scoreMonster);

    upCoinButton->node().SetActive(true);
    isCoinHintDue_ = true;
    Vibration::Vibrate();
    Game().characterManager->SaveMonsterData(scoreMonster);
    characterManagerButtonAlbum->SetData(Game().characterManager->monsterData);
    ApplyAlbumButtonRule();
}

void CompleteUI::ApplyAlbumButtonRule() {
    albumButton->node().SetActive(HasAlbumEntry());
    // A hand over a button that has gone would leave its mask with nothing to tap.
    if (!albumButton->node().IsActive() && std::exchange(isTeachingAlbum_, false)) EndTeaching(*albumButton);
}

void CompleteUI::ShowScore(int score) { scoreText->SetText("<sprite=0> " + WithThousands(score)); }

void CompleteUI::AddCoinToPayout() {
    PlaySound(Clips().dapVoCoinAudioClip);
    coinUpPooling->GetObjectInPooling().Show(Input::PointerPosition(), 1);
    // Raises the payout only, as the monster was saved when the roll settled: a roll of 40 and
    // three taps pay 43, while 40 was saved.
    ShowScore(++scoreMonster);

    const std::string punch = Tweens::IdOf(*scoreText, "Scale");
    // Finishes a punch still running under this id, so quick taps do not start from a half-scaled
    // text.
    Tweens::Complete(punch);
    Tweens::PunchScale(scoreText->node(), kPunch, kPunchSeconds, 1).SetEase(Ease::OutBack).SetId(punch);

    // Also kills the delay left by the previous tap, so the hand returns only after a full second
    // without taps.
    HideCoinHint();
    Tweens::Delay(*this, kHandRestSeconds, [this] { isCoinHintDue_ = true; }).SetId(kHandTween);
}

void CompleteUI::ShowDancePanel() {
    panelShowScoreSCG->SetState(false, kPanelOutSeconds);
    panelShowDanceSCG->SetState(true, kPanelInSeconds);
}

void CompleteUI::CountCompletion() {
    const int sinceSmash = SaturatedSum(Prefs().GetInt(DataGame::countSaveToShowSmashButtonAnimStr), 1);
    Prefs().SetInt(DataGame::countSaveToShowSmashButtonAnimStr, sinceSmash);
    smashShowIconAnimator->Play(smashShowIconAnimator->defaultState);
    // GoToSmash sets the count back to 0, so the icon stays still at the first completion after a
    // visit (1) and moves from the second (2).
    smashShowIconAnimator->SetEnabled(sinceSmash > 1);
    Game().AddTurnPlayed(1);
}

bool CompleteUI::HasAlbumEntry() const {
    // The manager is tested before its list is read, so without one there is no album entry.
    return !GameplayUI::IsHideGameMix() && Game().albumManager &&
           !Game().albumManager->monsterDataListDontInAlbum.empty();
}

void CompleteUI::SetStateUI(bool isShown) {
    for (Button* button :
         {homeButton, otherStagesButton, replayButton, shareButton, setWallpaperButton, smashShowButton}) {
        button->node().SetActive(isShown);
    }
    goldObject->SetActive(isShown);
    scoreBadge->SetActive(isShown);
    // Showing goes through the rule, so an album button without an entry stays hidden after a
    // capture.
    if (isShown) return ApplyAlbumButtonRule();
    albumButton->node().SetActive(false);
}

AudioClip CompleteUI::GetCompleteMusic() {
    const auto& tunes = Clips().completedMusicAudioClips;
    // Kept so that a reopened dance panel plays the same tune. There has to be at least one tune
    // to index.
    return completeMusic_ = tunes[Random::Index(tunes)];
}

AudioClip CompleteUI::GetRandomCompleteMusic() { return ListExtension::GetRandom(Clips().completedMusicAudioClips); }

}  // namespace wk
