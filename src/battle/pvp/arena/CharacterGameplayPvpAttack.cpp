/*
 * Drives a unit through the fight frame by frame. Update looks for a target, walks to it and, once
 * in reach, starts the Attack routine, whose looping animation calls Strike on its "Attack"
 * events. Flags pass control between them: canAttacking lets Update act, isMoving keeps the walk
 * animation from restarting, and isAttacking holds Update back until the target is gone or has
 * slipped out of reach. Rivals come from the battle's lists, and hit sizes from its odds.
 */
#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/core/Strings.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/util/EffectPooling.h"
#include "foundation/util/ListExtension.h"

namespace wk {
namespace {

constexpr float kWalkAnimationSpeed = 1.5f;

/// Bodies without arms and legs worth the name hop and butt instead. `others` names more of them.
bool IsHopper(const MonsterData& monster, std::initializer_list<std::string_view> others) {
    const std::string skin = ToLower(SkinNameOf(monster));
    const auto has = [&skin](std::string_view word) { return skin.find(word) != std::string::npos; };
    return (has("toilet") && !has("toiletcameraman")) || std::ranges::any_of(others, has);
}

}  // namespace

void CharacterGameplayPvp::Update() {
    // Ahead of the check below, since dragging happens before the fight, when canAttacking is
    // still off.
    if (isDragging) FollowBoxUnderFeet();
    if (isDead || !canAttacking || isAttacking) return;

    if (!HasLiveTarget()) {
        Loop("Idle_Normal");
        AttackTarget();
    } else if (CheckInRangeAttack()) {
        isMoving = false;
        isAttacking = true;
        // An earlier Attack may still be waiting for the target's end after Strike found it out of
        // reach; left running, it would clear the flags of the new one.
        StopAllRoutines();
        StartRoutine(Attack());
        FaceTarget();
    } else {
        WalkToTarget();
    }
}

void CharacterGameplayPvp::AttackTarget() {
    targetCharacterGameplayPvp = FindTargetAttack();
    canAttacking = targetCharacterGameplayPvp != nullptr;
    isMoving = CheckInRangeAttack();
}

void CharacterGameplayPvp::AbortAttack() {
    canAttacking = isMoving = isAttacking = false;
    targetCharacterGameplayPvp = nullptr;
}

CharacterGameplayPvp* CharacterGameplayPvp::FindTargetAttack() const {
    const GameplayPvp& battle = *Pvp().gameplayPvp;
    // A copy, so the filtering below leaves the battle's own list whole.
    GameplayPvp::Units rivals = typeCharacterGameplayPvp == Side::User ? battle.characterGameplayPvpUsingEnemyList
                                                                       : battle.characterGameplayPvpUsingUserList;
    const auto distanceTo = [this](const CharacterGameplayPvp* rival) { return DistanceTo(*rival); };
    // Enemy units have their collider off until the fight starts, so they are not found before.
    std::erase_if(rivals,
                  [&](const auto* rival) { return !rival->isColliderOn_ || distanceTo(rival) > radiusFindTarget; });
    if (rivals.empty()) return nullptr;
    if (typeWeaponOfCharacterGameplayPvp == Weapon::FightFar) return std::ranges::min(rivals, {}, distanceTo);
    return ListExtension::GetRandom(rivals);
}

bool CharacterGameplayPvp::HasLiveTarget() const {
    const CharacterGameplayPvp* target = targetCharacterGameplayPvp;
    return target && target->node().IsActive() && !target->isDead;
}

float CharacterGameplayPvp::DistanceTo(const CharacterGameplayPvp& other) const {
    return Distance(node().WorldPosition(), other.node().WorldPosition());
}

bool CharacterGameplayPvp::CheckInRangeAttack() const {
    // With distanceCanAttack 1 and a drawn offset of 0.3, no weapon reaches 1.3, close combat 1.4
    // and far fighting 3.8, given the default offsets and a scale of 1.
    float reach = distanceCanAttack + distanceCanAttackOffset;
    if (typeWeaponOfCharacterGameplayPvp == Weapon::CloseCombat) reach += distanceCanAttackOffsetCloseBattle;
    if (typeWeaponOfCharacterGameplayPvp == Weapon::FightFar) reach += distanceCanAttackOffsetFightFar;
    return targetCharacterGameplayPvp && DistanceTo(*targetCharacterGameplayPvp) <= reach;
}

void CharacterGameplayPvp::WalkToTarget() {
    if (!std::exchange(isMoving, true)) {
        StopAllRoutines();
        Loop(IsHopper(Monster(), {"medusa"}) ? "Walk_Toilet" : "Walk_Enemy").timeScale = kWalkAnimationSpeed;
    }
    const Vec2 goal = targetCharacterGameplayPvp->node().WorldPosition();
    node().SetWorldPosition(MoveTowards(node().WorldPosition(), goal, speed * Time::Delta()));
    FaceTarget();
}

void CharacterGameplayPvp::FaceTarget() {
    const float x = node().WorldPosition().x;
    const float targetX = targetCharacterGameplayPvp->node().WorldPosition().x;
    // With the target straight above or below, the unit turns towards x = 0.
    const bool facesRight = targetX == x ? x <= 0 : targetX > x;
    node().scale.x = facesRight ? node().scale.y : -node().scale.y;
}

Routine CharacterGameplayPvp::Attack() {
    Loop(BeginAttackStyle()).onEvent.Add(this, [this](std::string_view event) {
        if (event == "Attack") Strike();
    });
    co_await Until([this] { return !HasLiveTarget(); });
    // Frees Update again; AttackTarget then sets canAttacking anew if a rival is found, otherwise
    // the unit stays idle.
    ClearFlags();
    Loop("Idle_Normal");
    AttackTarget();
}

/// Starts the weapon's sound and names its animation.
const char* CharacterGameplayPvp::BeginAttackStyle() const {
    if (typeWeaponOfCharacterGameplayPvp == Weapon::FightFar) return "Attack_Gun";
    if (typeWeaponOfCharacterGameplayPvp == Weapon::CloseCombat) {
        Pvp().gameplayPvp->PlaySwordAttack();
        return "Attack_Weapons";
    }
    Pvp().gameplayPvp->PlayHitAttack();
    return IsHopper(Monster(), {"stingerfly", "slowseline"}) ? "Attack_Toilet" : "Attack_Enemy";
}

void CharacterGameplayPvp::Strike() {
    // Another unit may have beaten the target since the last event, before the waiting routine
    // noticed.
    if (isDead || !HasLiveTarget()) return;
    FaceTarget();
    if (!CheckInRangeAttack()) {
        // Hands control back to Update, which walks after the target.
        isAttacking = false;
        return;
    }
    // Comes before Damage, which may take the target off the board.
    PlayHitEffect();
    targetCharacterGameplayPvp->Damage(Pvp().gameplayPvp->odds.HitSize(typeCharacterGameplayPvp, dameAttack));
}

void CharacterGameplayPvp::PlayHitEffect() const {
    const GameplayPvp& battle = *Pvp().gameplayPvp;
    if (typeWeaponOfCharacterGameplayPvp == Weapon::None) {
        battle.hitAttackPooling->PlayAt(targetCharacterGameplayPvp->positionHitAttackObject->WorldPosition());
        return;
    }
    ParticleSystem& effect = typeWeaponOfCharacterGameplayPvp == Weapon::FightFar
                                 ? battle.fithFarAttackPooling->PlayAt(fXGunPosition->WorldPosition())
                                 : battle.swordAttackPooling->PlayAt(fXSwordSlashPosition->WorldPosition());
    // The effect comes from a pool, so its x is rebuilt from y with the sign of the unit's
    // direction.
    effect.node().scale.x = std::copysign(effect.node().scale.y, node().scale.x);
}

}  // namespace wk
