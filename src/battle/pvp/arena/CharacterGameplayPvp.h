#pragma once

#include "battle/pvp/arena/BattleOdds.h"
#include "dressup/monster/MonsterData.h"
#include "engine/scene/Component.h"

namespace wk {

class BoxTileMapPvp;
class CharacterManager;
class Draggable;
class HealthPvpUI;
class ParticleSystem;
class TrackEntry;

enum class TypeWeaponOfCharacterGameplayPvp { None, CloseCombat, FightFar };

/// One fighter. Its node stands at its feet and is mirrored to face left.
class CharacterGameplayPvp : public Component {
public:
    using Side = TypeCharacterGameplayPvp;
    using Weapon = TypeWeaponOfCharacterGameplayPvp;

    CharacterManager* characterManager = nullptr;
    Draggable* draggable = nullptr;
    Node* positionHitAttackObject = nullptr;
    Node* positionHealthObject = nullptr;
    Node* axeObject = nullptr;
    Node* swordObject = nullptr;
    Node* crossbowObject = nullptr;
    Node* gunObject = nullptr;
    Node* fXSwordSlashPosition = nullptr;
    Node* fXGunPosition = nullptr;
    ParticleSystem* upHealthFX = nullptr;

    // In world units. All but the radius follow the screen's scale from the first frame on.
    float distanceCanAttack = 0;
    float distanceCanAttackOffsetCloseBattle = 0.1f;
    float distanceCanAttackOffsetFightFar = 2.5f;
    float distanceCanAttackOffset = 0;
    float radiusFindTarget = 0;
    float speed = 0;

    int dameAttack = 30;
    int healthMax = 100;
    int health = 0;

    Side typeCharacterGameplayPvp = Side::User;
    Weapon typeWeaponOfCharacterGameplayPvp = Weapon::None;
    BoxTileMapPvp* boxMe = nullptr;
    BoxTileMapPvp* boxTileMapPvpTriggerEnter = nullptr;
    CharacterGameplayPvp* targetCharacterGameplayPvp = nullptr;
    HealthPvpUI* healthUI = nullptr;
    bool isDragging = false;
    bool canAttacking = false;
    bool isMoving = false;
    bool isAttacking = false;
    bool isDead = false;

    const MonsterData& Monster() const;
    /// Makes it a fresh fighter of that side.
    void SetData(Side side);
    /// The kind of weapon stays the monster's until the fight ends; its picture is drawn anew.
    void SetWeapon();
    /// Off, the other side does not find it.
    void StateCollider(bool isOn) { isColliderOn_ = isOn; }
    TrackEntry& Loop(std::string_view animation);

    void AttackTarget();
    /// A shooter takes the nearest rival, the others any.
    CharacterGameplayPvp* FindTargetAttack() const;
    /// False without a target.
    bool CheckInRangeAttack() const;
    void AbortAttack();
    /// The fight has ended.
    void Complete();
    void Damage(int dame);
    /// Returns the health gained.
    int UpHealthWithSkill();

    // Being carried from box to box before the fight.
    void Selected();
    void DisSelected();
    void TriggerEnter(BoxTileMapPvp& box);
    void TriggerExit(BoxTileMapPvp& box);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool HasLiveTarget() const;
    float DistanceTo(const CharacterGameplayPvp& other) const;
    void WalkToTarget();
    void FaceTarget();
    Routine Attack();
    const char* BeginAttackStyle() const;
    void Strike();
    void PlayHitEffect() const;
    void ClearFlags();
    void ShowHealth() const;
    void FollowBoxUnderFeet();

    bool isColliderOn_ = true;
};

}  // namespace wk
