/*
 * Turns the user's skill and boosters into health changes. The three attack handlers give the main
 * monster a callback and return; the damage comes later, when that monster's move calls back into
 * DamageEnemies. That method drops the hit if `isAttacking` has gone false by then, while
 * UserHealthUp takes effect at once.
 */
#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr int kThorWaves = 4;
constexpr float kThorWaveSeconds = 0.2f;

}  // namespace

void GameplayPvp::UserBoomSkillHandle() {
    userMainMonsterInBattlePvp->UserSkillBomAttack(
        [this] { DamageEnemies([](int healthMax) { return Pvp().boomSkillPvpInfor.ShareOf(healthMax); }); });
}

void GameplayPvp::UserRocketBoosterHandle() {
    userMainMonsterInBattlePvp->UserBoosterRocketAttack([this] { DamageEnemies(std::identity()); });
}

void GameplayPvp::UserThorBoosterHandle() {
    userMainMonsterInBattlePvp->UserBoosterThorAttack([this] {
        // Stopping the earlier routine keeps two runs of waves from overlapping.
        userThorBoosterHandleCoroutine_.Stop();
        userThorBoosterHandleCoroutine_ = StartRoutine(ThorWaves());
    });
}

Routine GameplayPvp::ThorWaves() {
    for (int wave = 0; wave < kThorWaves; ++wave) {
        // A healthMax of 200 gives 50 a wave, at about 0, 0.2, 0.4 and 0.6 seconds.
        DamageEnemies([](int healthMax) { return healthMax / kThorWaves; });
        co_await Seconds(kThorWaveSeconds);
    }
}

void GameplayPvp::DamageEnemies(const std::function<int(int)>& damageFor) {
    if (!isAttacking) return;
    // A copy, as those that fall leave the list.
    const Units enemies(characterGameplayPvpUsingEnemyList.rbegin(), characterGameplayPvpUsingEnemyList.rend());
    for (CharacterGameplayPvp* unit : enemies) unit->Damage(damageFor(unit->healthMax));
}

void GameplayPvp::UserHealthUp() {
    PlaySound(Clips().healingPvpAudioClip);
    int gained = 0;
    for (CharacterGameplayPvp* unit : characterGameplayPvpUsingUserList) gained += unit->UpHealthWithSkill();
    // The gains are summed first, so the total is set once.
    SetUserHealthTotal(userHealthCurrentTotal + gained);
}

}  // namespace wk
