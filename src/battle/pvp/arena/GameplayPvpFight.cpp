/*
 * Runs the fight from StartFight to the result screen. HandleStartFight is one long routine: it
 * marches the arena into place, wakes both teams, shows at most one lesson and then waits until a
 * team list is empty. The units do the fighting in their own updates and report losses through the
 * Reduce methods, which feed the two health bars. Afterwards it stops the sounds, lets the winners
 * dance and shows the result, while the lists still tell who won.
 */
#include "battle/pvp/PvpManager.h"
#include "battle/pvp/PvpTutorial.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "battle/pvp/hud/BoosterPvpElementUI.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/hud/SkillPvpElementUI.h"
#include "battle/pvp/result/CompletePvpUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/anim/Animator.h"
#include "engine/input/Draggable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr float kStandOffSeconds = 0.2f;
constexpr float kLessonAfterSeconds = 1;
constexpr float kBeforeDanceSeconds = 0.1f;
constexpr float kDanceSeconds = 0.5f;
constexpr float kAfterCoinsSeconds = 0.5f;
constexpr Vec2 kHandOffset{0.2f, 0};

/// Two buttons that stay locked until the player has been shown one of them.
struct Lesson {
    const char* doneKey;
    int step;
    PvpActionButton& taught;
    PvpActionButton& beside;

    bool IsDone() const { return Flag(doneKey); }
    void SetLock(bool isLocked) const {
        taught.SetLock(isLocked);
        beside.SetLock(isLocked);
    }
};

Lesson SkillLesson() {
    const GameplayPvpUI& screen = *Pvp().gameplayPvpUI;
    return {DataGame::isCompleteTutorialUsedSkillFightPvp, 2, *screen.boomSkillElementUI, *screen.healthSkillElementUI};
}

Lesson BoosterLesson() {
    const GameplayPvpUI& screen = *Pvp().gameplayPvpUI;
    return {DataGame::isCompleteTutorialUsedBoosterFightPvp, 4, *screen.thorBoosterUI, *screen.rocketBoosterUI};
}

/// Holds the game and `sound` until the taught button is tapped.
void Teach(const Lesson& lesson, AudioPlayer* sound) {
    DRUtility::SetPauseGame(TagTimeScaleSet::GamePlayPvp);
    if (sound) sound->Pause();
    // Both buttons are unlocked here, but the tap that ends the lesson has to land on the taught
    // one.
    lesson.SetLock(false);
    Game().tutorialManager->AddComponentShowTut(lesson.beside.node(), false);
    // The lesson is captured by copy because the caller's one is a temporary that is gone before
    // the tap.
    TeachPvpTap(lesson.taught.GetButtonClick(), kHandOffset, true, [lesson, sound] {
        LogPvpTutorialStep(lesson.step);
        SetFlag(lesson.doneKey);
        Game().tutorialManager->RemoveComponentShowTut(lesson.beside.node());
        if (sound) sound->UnPause();
        DRUtility::SetResumeGame(TagTimeScaleSet::GamePlayPvp);
    });
}

int HealthOf(const GameplayPvp::Units& team) {
    int health = 0;
    for (const CharacterGameplayPvp* unit : team) health += unit->health;
    return health;
}

// An empty team gives 0 instead of a division by zero.
float Ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void GameplayPvp::StartFight(Callback callback) {
    // The exchange makes a second call do nothing, not even run its callback.
    if (std::exchange(isPreparing_, false)) StartRoutine(HandleStartFight(std::move(callback)));
}

Routine GameplayPvp::HandleStartFight(Callback callback) {
    isAttacking = true;
    SkillLesson().SetLock(!SkillLesson().IsDone());
    BoosterLesson().SetLock(!BoosterLesson().IsDone());
    // A skill may land during the march already.
    TallyHealth();
    co_await MarchIntoBattle();
    // Counted again because a skill used on the march may have lowered the health. The bars start
    // the fight full: 270 left of 300 becomes the new whole.
    TallyHealth();
    Call(callback);
    co_await Seconds(kStandOffSeconds);

    // Enemies become findable here, so this loop has to run before the user's units pick their
    // targets.
    for (CharacterGameplayPvp* unit : characterGameplayPvpUsingEnemyList) {
        unit->StateCollider(true);
        unit->AttackTarget();
    }
    for (CharacterGameplayPvp* unit : characterGameplayPvpUsingUserList) unit->AttackTarget();
    co_await TeachSkillOrBooster();
    // A beaten unit leaves its list at once, so an empty list means a lost fight. If both are
    // empty, the user has lost.
    co_await Until([this] { return HasUserLost() || characterGameplayPvpUsingEnemyList.empty(); });

    isAttacking = false;
    typeWeaponOfCharacterGameplayPvpDictionnary.clear();
    StopAttackSounds();
    co_await Celebrate();
    co_await Pvp().gameplayPvpUI->GetCoinEndGame();
    co_await Seconds(kAfterCoinsSeconds);

    Pvp().completePvpUI->ShowWithType(HasUserLost() ? TypeCompletePvp::Lose : TypeCompletePvp::Win);
    Pvp().gameplayPvpUI->Hide();
    node().SetActive(false);
}

Routine GameplayPvp::MarchIntoBattle() {
    for (CharacterGameplayPvp* unit : characterGameplayPvpUsingUserList) unit->draggable->SetEnabled(false);
    cloudAnimator->Play("Hide");
    SetStateInteractiveObjects(false);
    for (Node* grid : tileMapObjects) grid->SetActive(false);
    Pvp().gameplayPvpUI->HideBottom(speedMoveToAttack);
    userMainMonsterInBattlePvp->WalkTo(*pointInBattleMainMonster, speedMoveToAttack);
    // Distance and speed carry the same scale, so the march lasts equally long at any scale. At
    // 3.3 units and a speed of 1.1 it takes 3 seconds, and it still does with both doubled.
    const Tween march = Tweens::MoveY(node(), posMoveYMoveToBattle, speedMoveToAttack).SpeedBased().Linear();
    co_await march.Done();
}

Routine GameplayPvp::TeachSkillOrBooster() {
    if (SkillLesson().IsDone() && BoosterLesson().IsDone()) co_return;
    co_await Seconds(kLessonAfterSeconds);
    // The skill comes first; the booster lesson waits for a later battle.
    SkillLesson().IsDone() ? Teach(BoosterLesson(), swordAttackAP_) : Teach(SkillLesson(), hitAttackAP_);
    co_await Until([] { return !Game().tutorialManager->isShowing; });
}

Routine GameplayPvp::Celebrate() {
    const Units& winners = HasUserLost() ? characterGameplayPvpUsingEnemyList : characterGameplayPvpUsingUserList;
    // Clears canAttacking, so Update no longer touches the animation during the dance.
    for (CharacterGameplayPvp* unit : winners) unit->Complete();
    // Leaves time for a winner's Attack routine to fall back to Idle_Normal, which could otherwise
    // replace the dance.
    co_await Seconds(kBeforeDanceSeconds);
    for (CharacterGameplayPvp* unit : winners) unit->Loop(RandomDance());
    (HasUserLost() ? enemyMainMonsterInBattlePvp : userMainMonsterInBattlePvp)->Cheer();
    co_await Seconds(kDanceSeconds);
}

void GameplayPvp::TallyHealth() {
    // The totals are set first, because the setters below divide by them.
    userHealthTotal = HealthOf(characterGameplayPvpUsingUserList);
    enemyHealthTotal = HealthOf(characterGameplayPvpUsingEnemyList);
    SetUserHealthTotal(userHealthTotal);
    SetEnemyHealthTotal(enemyHealthTotal);
}

void GameplayPvp::SetUserHealthTotal(int health) {
    userHealthCurrentTotal = health;
    Pvp().gameplayPvpUI->UpdatePercentHealthUser(Ratio(health, userHealthTotal));
}

void GameplayPvp::SetEnemyHealthTotal(int health) {
    enemyHealthCurrentTotal = health;
    Pvp().gameplayPvpUI->UpdatePercentHealthEnemy(Ratio(health, enemyHealthTotal));
}

void GameplayPvp::PlayHitAttack() {
    // The units share one loop; calls while it plays change nothing.
    if (!hitAttackAP_) hitAttackAP_ = Audio().PlayLoopSound(Clips().hitAttackPvpAudioClip);
}

void GameplayPvp::PlaySwordAttack() {
    if (!swordAttackAP_) swordAttackAP_ = Audio().PlayLoopSound(Clips().swordAttackPvpAudioClip);
}

void GameplayPvp::StopAttackSounds() {
    // Nulling the pointer lets the next battle start the loop again and makes a second stop from
    // OnDisable do nothing.
    if (hitAttackAP_) std::exchange(hitAttackAP_, nullptr)->Stop();
    if (swordAttackAP_) std::exchange(swordAttackAP_, nullptr)->Stop();
}

}  // namespace wk
