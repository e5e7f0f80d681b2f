/*
 * Runs one duel as a chain of routines: Show starts Battle, which waits for each stage before the
 * next. The scores of the dance turns are random and decide nothing; the verdict comes from
 * DecideDuel after the last dance, and result_ carries it to the winner's scene and the end
 * screen. Reset undoes what an earlier duel left behind, and Hide stops a duel at whatever stage
 * it has reached. From the end screen the player goes home or back to the lobby.
 */
#include "battle/mix/GameplayBattleMixUI.h"

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/BrickLightShowing.h"
#include "battle/mix/LobbyBattleMixUI.h"
#include "battle/profile/InforHuman.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/FadeBlackUI.h"
#include "foundation/timing/TimingPlayMode.h"
#include "foundation/util/ListExtension.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {

namespace {

/// The highest is never drawn.
struct ScoreRange {
    int lowest;
    int highest;
};

// One row for each dance turn. The rows do not overlap, so the scores rise from turn to turn. The
// last one gives 69 at most, below 70, the lowest final score DecideDuel can return, so the
// verdict raises both counters as well.
constexpr ScoreRange kScoresOfTurns[] = {{5, 20}, {20, 40}, {41, 70}};
constexpr int kDanceCount = 3;
constexpr const char* kIdle = "Idle_Normal";
constexpr int kCountdown = 3;
constexpr float kPuffSeconds = 0.2f;
constexpr float kLongestJudging = 0.5f;
// Must outlast the judging and the count of the scores: at most 0.5 + 1.4 = 1.9 seconds, so the
// counters are at rest when the next turn begins.
constexpr float kTurnSeconds = 2.1f;
constexpr float kScoreSeconds = 1.4f;
constexpr float kFinaleSeconds = 3;
constexpr float kStepForwardSeconds = 0.6f;
constexpr float kWinnerScale = 1.1f;
constexpr float kLoserScale = 0.8f;
/// The loser steps out to this share of its first distance from the middle, so that the winner, who takes the
/// middle in front of it, leaves its face in sight.
constexpr float kLoserStepOut = 1.22f;
constexpr float kEndScreenSeconds = 0.3f;
constexpr float kBlackAfterLeaving = 0.3f;

BattleMixManager& Duel() { return BattleMixManager::Instance(); }

void PlayOnBoth(std::string_view animation) {
    for (CharacterManager* monster : {Duel().userCM, Duel().enemyCM}) monster->bodySA->SetAnimation(animation, true);
}

int DrawDanceOtherThan(int last) {
    // Starting from `last` makes the loop draw at least once. After dance 2 only 1 or 3 can come
    // out; with a single dance in the game the loop would never end.
    int dance = last;
    while (dance == last) dance = Random::Range(1, kDanceCount + 1);
    return dance;
}

void LeaveForHome() {
    // The lobby switched this node on. It goes off only on the way home, as a replay leads back to
    // the lobby.
    Duel().battleMixTimingPlayMode->node().SetActive(false);
    Game().ChangePhaseHome();
}

}  // namespace

void GameplayBattleMixUI::Awake() {
    // Taken before PresentWinner first moves the two sides; Reset puts them back here, and the
    // loser's step is measured from here.
    xPosUserFirst_ = userContainObject->position.x;
    xPosEnemyFirst_ = enemyContainObject->position.x;
    for (Button* home : {homeWinButton, homeLoseButton}) OnTap(home, [this] { GoHome(); });
    OnTap(replayButton, [this] { Replay(); });
}

void GameplayBattleMixUI::Show() {
    // Going on here would start a second Battle over the same scores and monsters.
    if (Opening()) return;
    UIBase::Show();
    StartRoutine(Battle());
}

void GameplayBattleMixUI::Hide() {
    UIBase::Hide();
    // Keeps a Battle that is still waiting from going on behind the closed screen. Such a duel may
    // not have reached its own StopParty, hence the call below.
    StopAllRoutines();
    StopParty();
    Duel().gamePlayObject->SetActive(false);
    endScreenObject->SetActive(false);
}

Routine GameplayBattleMixUI::Battle() {
    Reset();
    co_await WaitForEnemy();
    StartParty();
    co_await Dance();
    // The verdict comes before the finale, so the final scores count up while the monsters still
    // dance and the music plays.
    CheckStateBattle();
    co_await Seconds(kFinaleSeconds);
    StopParty();
    co_await PresentWinner();
    ShowEndScreen();
}

void GameplayBattleMixUI::Reset() {
    result_ = {};
    scoreUserCurrent_ = scoreEnemyCurrent_ = 0;
    endScreenObject->SetActive(false);
    scorePanelObject->SetActive(false);
    StopParty();
    // PresentWinner left both sides moved and scaled, which a replay would otherwise start with.
    userContainObject->position.x = xPosUserFirst_;
    enemyContainObject->position.x = xPosEnemyFirst_;
    for (Node* side : {userContainObject, enemyContainObject}) side->SetScale(1);

    userInfor->SetDataUser();
    // The opponent's name and picture are still held by the lobby's badge, although the lobby
    // itself is hidden by now.
    enemyInfor->SetData(Duel().lobbyBattleMixUI->enemyInfor->inforHumanData);
    Duel().userCM->SetData(Game().characterManager->monsterData);
    Duel().userCM->bodySA->SetAnimation(kIdle, true);
    // Stays out of sight until WaitForEnemy has dressed it.
    Duel().enemyCM->node().SetActive(false);
}

Routine GameplayBattleMixUI::WaitForEnemy() {
    enemyWaitMixObject->SetActive(true);
    // Zero is shown for a second too, so "00:03" to "00:00" takes four seconds, not three.
    for (int seconds = kCountdown; seconds >= 0; --seconds) {
        enemyWaitMixTimeText->SetText(fmt::format("00:{:02}", seconds));
        co_await Seconds(1);
    }
    enemyWaitMixObject->SetActive(false);
    mixingEnemyFX->Play();
    Audio().Pause(TypeAudio::Music);
    PlaySound(Clips().showMixEnemyBattleMixAudioClip);
    // Gives the puff time to spread, so that the monster appears behind it.
    co_await Seconds(kPuffSeconds);

    CharacterManager& enemy = *Duel().enemyCM;
    enemy.node().SetActive(true);
    enemy.ShowRandomAllPart();
    enemy.bodySA->SetAnimation(kIdle, true);
    co_await Seconds(1);
}

void GameplayBattleMixUI::StartParty() {
    for (ParticleSystem* effect : {emojiLeftFX, emojiRightFX, lightFX}) effect->Play();
    scorePanelObject->SetActive(true);
    // Reset clears the numbers but not the texts, which may still show the last duel's scores;
    // this writes "00" to both.
    ShowScores(0, 0);
    brickLightShowing->StartShowing();
    danceMusicBattleMixAP_ = Audio().PlayLoopSound(ListExtension::GetRandom(Clips().completedMusicAudioClips));
}

void GameplayBattleMixUI::StopParty() {
    for (ParticleSystem* effect : {emojiLeftFX, emojiRightFX, lightFX}) effect->Stop();
    brickLightShowing->StopShowing();
    // Clears the pointer as it stops the music, so StopParty may run when nothing plays and more
    // than once in a duel, as Reset, Battle and Hide make it do.
    if (AudioPlayer* music = std::exchange(danceMusicBattleMixAP_, nullptr)) music->Stop();
}

Routine GameplayBattleMixUI::Dance() {
    // No dance has the number 0, so the first turn can draw any of them.
    int dance = 0;
    for (const ScoreRange range : kScoresOfTurns) {
        dance = DrawDanceOtherThan(dance);
        PlayOnBoth(Format("Dance{0}", dance));
        // The judging runs beside the wait below and does not lengthen the turn.
        Tweens::Delay(*this, Random::Range(0.0f, kLongestJudging), [this, range] {
            const int scoreUser = Random::Range(range.lowest, range.highest);
            ShowScores(scoreUser, Random::Range(range.lowest, range.highest));
        });
        co_await Seconds(kTurnSeconds);
    }
}

void GameplayBattleMixUI::CheckStateBattle() {
    // Read the history before it is saved on the next line, or the duel would count its own result
    // as a past one. The turn number is still that of this duel, since CountResult raises it only
    // at the end screen.
    result_ = DecideDuel(BattleMixManager::TurnPK(), BattleMixManager::StateTurnPKOld(),
                         Game().gameplayUI->isUnlockNewItemInTurn);
    BattleMixManager::SaveStateTurnPKOld(result_.isUserWin);
    ShowScores(result_.scoreUser, result_.scoreEnemy);
}

Routine GameplayBattleMixUI::PresentWinner() {
    PlayOnBoth(kIdle);
    winLeftFX->Play();
    winRightFX->Play();
    PlaySound(Clips().endGameBattleMixAudioClip);

    Node& winner = *(result_.isUserWin ? userContainObject : enemyContainObject);
    Node& loser = *(result_.isUserWin ? enemyContainObject : userContainObject);
    // The factor keeps the sign, so each side steps outwards: 300 becomes 366, and -300 becomes
    // -366.
    const float loserX = (result_.isUserWin ? xPosEnemyFirst_ : xPosUserFirst_) * kLoserStepOut;
    // Brings the winner in front of the loser before they move.
    winner.SetAsLastSibling();
    Sequence stepForward(*this);
    // The four tweens are joined and equally long, so the whole scene takes 0.6 seconds.
    stepForward.Append(Tweens::LocalMoveX(winner, 0, kStepForwardSeconds).Linear())
        .Join(Tweens::Scale(winner, kWinnerScale, kStepForwardSeconds).Linear())
        .Join(Tweens::LocalMoveX(loser, loserX, kStepForwardSeconds).Linear())
        .Join(Tweens::Scale(loser, kLoserScale, kStepForwardSeconds).Linear());
    co_await stepForward.Done();
}

void GameplayBattleMixUI::ShowEndScreen() {
    scorePanelObject->SetActive(false);
    winObject->SetActive(result_.isUserWin);
    loseObject->SetActive(!result_.isUserWin);
    endScreenObject->SetActive(true);
    // GoHome and Replay switch this off, so after a replay the buttons would stay dead without it.
    endScreenObject->takesInput = true;
    endScreenObject->SetScale(0);
    Tweens::Scale(*endScreenObject, 1, kEndScreenSeconds);

    // Has to follow CheckStateBattle, which fills result_. From here on TurnPK names the next
    // duel.
    BattleMixManager::CountResult(result_);
    if (result_.isUserWin) Game().dailyMissionPopup->AddWinBattle(1);
    LogEvent(result_.isUserWin ? DataGame::fbBATTLE_WIN : DataGame::fbBATTLE_LOSE);
}

void GameplayBattleMixUI::ShowScores(int scoreUser, int scoreEnemy) {
    AnimationShowUpScore(*userScoreText, scoreUserCurrent_, scoreUser);
    AnimationShowUpScore(*enemyScoreText, scoreEnemyCurrent_, scoreEnemy);
}

void GameplayBattleMixUI::AnimationShowUpScore(Text& text, int& shown, int target) {
    const auto write = [&text](float score) { text.SetText(fmt::format("{:02}", std::lround(score))); };
    // `shown` takes the target at once, while the text still counts towards it. The next count
    // therefore starts from the full earlier score: after 12, a call with 30 runs from 12 to 30.
    const auto from = static_cast<float>(std::exchange(shown, target));
    write(from);
    // An older count still running would write to the same text as the new one.
    Tweens::Kill(text);
    Tweens::Value(text, from, static_cast<float>(target), kScoreSeconds, write).Linear();
}

void GameplayBattleMixUI::GoHome() {
    // Blocks further taps while the ad and the fade run, so that the player can't leave twice.
    endScreenObject->takesInput = false;
    AfterInterstitial([this] {
        const auto leave = [this] {
            Hide();
            LeaveForHome();
        };
        Game().fadeBlackUI->Show(leave, {}, FadeBlackUI::kUsualSwitchDelay, kBlackAfterLeaving);
    });
}

void GameplayBattleMixUI::Replay() {
    endScreenObject->takesInput = false;
    const auto returnToLobby = [] {
        // Without a connection the lobby stays shut, and no screen would be left.
        if (!Game().homeUI->ShowBattleMode()) LeaveForHome();
        LogEvent(DataGame::fbBATTLE_REPLAY);
    };
    AfterInterstitial([this, returnToLobby] { FadeBlack([this] { Hide(); }, returnToLobby); });
}

}  // namespace wk
