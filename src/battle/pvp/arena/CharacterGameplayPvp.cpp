/*
 * Keeps one unit's state outside its attack loop: setup for a side, weapon, health and being
 * dragged between boxes. SetData turns a pooled unit into a fresh one and needs the monster data
 * in place, because the weapon is looked up by the monster's id. Damage and healing change the
 * unit's own health and its bar; Damage also lowers the battle's team total and hands a beaten
 * unit back to the battle. While dragged, the unit remembers the box under its feet, and letting
 * go uses that box as the target.
 */
#include "battle/pvp/arena/CharacterGameplayPvp.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/BoxTileMapPvp.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/hud/HealthPvpUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/Draggable.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/EffectPooling.h"

namespace wk {
namespace {

using Weapon = CharacterGameplayPvp::Weapon;

constexpr int kCloseCombatPercent = 30;
constexpr int kFightFarPercent = 30;
constexpr float kLeastExtraReach = 0.1f;
constexpr float kMostExtraReach = 0.5f;
constexpr float kStruggleSpeed = 2;

// Splits 0 to 99 into 30 percent close combat, 30 percent far fighting and 40 percent no weapon: a
// draw of 45 gives FightFar.
Weapon DrawWeapon() {
    const int draw = Random::Range(0, 100);
    if (draw < kCloseCombatPercent) return Weapon::CloseCombat;
    return draw < kCloseCombatPercent + kFightFarPercent ? Weapon::FightFar : Weapon::None;
}

}  // namespace

void CharacterGameplayPvp::Awake() {
    draggable->onSelect.Add(this, &CharacterGameplayPvp::Selected);
    draggable->onDeselect.Add(this, &CharacterGameplayPvp::DisSelected);
}

void CharacterGameplayPvp::Start() {
    Loop("Idle_Normal");
    // Drawn before the loop so that it is scaled with the rest; units then stop at slightly
    // different distances.
    distanceCanAttackOffset = Random::Range(kLeastExtraReach, kMostExtraReach);
    for (float* length : {&distanceCanAttack, &distanceCanAttackOffsetCloseBattle, &distanceCanAttackOffsetFightFar,
                          &distanceCanAttackOffset, &speed}) {
        *length *= Scaler();
    }
}

void CharacterGameplayPvp::OnDisable() {
    if (healthUI) std::exchange(healthUI, nullptr)->Hide();
}

const MonsterData& CharacterGameplayPvp::Monster() const { return *characterManager->monsterData; }

TrackEntry& CharacterGameplayPvp::Loop(std::string_view animation) {
    return characterManager->bodySA->SetAnimation(animation, true);
}

void CharacterGameplayPvp::SetData(Side side) {
    typeCharacterGameplayPvp = side;
    draggable->SetEnabled(side == Side::User);
    // Built from scale.y because a reused unit may still have a mirrored x from its last side.
    node().scale.x = side == Side::User ? node().scale.y : -node().scale.y;
    healthUI = &Pvp().gameplayPvpUI->RegisterHealthUI();
    healthUI->Show(*positionHealthObject, side, 1, {});
    ClearFlags();
    isDead = false;
    health = healthMax;
    SetWeapon();
}

void CharacterGameplayPvp::SetWeapon() {
    auto& weapons = Pvp().gameplayPvp->typeWeaponOfCharacterGameplayPvpDictionnary;
    // A monster taken off the board and put back gets the same kind again, as the table lasts
    // until the fight ends.
    if (!weapons.contains(Monster().id)) weapons[Monster().id] = DrawWeapon();
    const Weapon weapon = typeWeaponOfCharacterGameplayPvp = weapons[Monster().id];

    const bool isSecondLook = Random::Range(0, 2) == 1;
    axeObject->SetActive(weapon == Weapon::CloseCombat && !isSecondLook);
    swordObject->SetActive(weapon == Weapon::CloseCombat && isSecondLook);
    gunObject->SetActive(weapon == Weapon::FightFar && !isSecondLook);
    crossbowObject->SetActive(weapon == Weapon::FightFar && isSecondLook);
}

void CharacterGameplayPvp::ClearFlags() { isDragging = canAttacking = isMoving = isAttacking = false; }

void CharacterGameplayPvp::Complete() {
    if (node().IsActive()) ClearFlags();
}

void CharacterGameplayPvp::Damage(int dame) {
    if (isDead) return;
    GameplayPvp& battle = *Pvp().gameplayPvp;
    const bool isUser = typeCharacterGameplayPvp == Side::User;
    // Capped so that the team's total falls by what the unit really had: at 10 health a hit of 30
    // takes off 10.
    const int lost = std::min(dame, health);
    isUser ? battle.ReduceUserHealthTotal(lost) : battle.ReduceEnemyHealthTotal(lost);
    health -= lost;
    ShowHealth();
    if (health > 0) return;

    battle.knockOutPooling->PlayAt(positionHitAttackObject->WorldPosition());
    isUser ? battle.RemoveCharacterFromBox(Monster()) : battle.RemoveCharacterEnemyFromBox(Monster());
    ClearFlags();
    isDead = true;
}

int CharacterGameplayPvp::UpHealthWithSkill() {
    if (isDead) return 0;
    // Capped at healthMax: at 95 of 100 the gain is 5 at most.
    const int gained = std::min(Pvp().healthSkillPvpInfor.ShareOf(healthMax), healthMax - health);
    upHealthFX->Play();
    health += gained;
    ShowHealth();
    return gained;
}

void CharacterGameplayPvp::ShowHealth() const {
    if (healthUI) healthUI->SetProcess(static_cast<float>(health) / static_cast<float>(healthMax));
}

void CharacterGameplayPvp::Selected() {
    Loop("Struggle").timeScale = kStruggleSpeed;
    isDragging = true;
}

void CharacterGameplayPvp::FollowBoxUnderFeet() {
    BoxTileMapPvp* box = Pvp().gameplayPvp->UserBoxAt(node().WorldPosition());
    BoxTileMapPvp* before = boxTileMapPvpTriggerEnter;
    if (box == before) return;
    // Entering comes first; TriggerExit then clears the remembered box only if it is still the one
    // being left.
    if (box) TriggerEnter(*box);
    if (before) TriggerExit(*before);
}

void CharacterGameplayPvp::TriggerEnter(BoxTileMapPvp& box) {
    boxTileMapPvpTriggerEnter = &box;
    if (isDragging) box.isCharacterDragOnObject->SetActive(true);
}

void CharacterGameplayPvp::TriggerExit(BoxTileMapPvp& box) {
    box.isCharacterDragOnObject->SetActive(false);
    if (boxTileMapPvpTriggerEnter == &box) boxTileMapPvpTriggerEnter = nullptr;
}

void CharacterGameplayPvp::DisSelected() {
    isDragging = false;
    BoxTileMapPvp* target = boxTileMapPvpTriggerEnter;
    if (target) TriggerExit(*target);
    // Done before the carried unit is placed, as that overwrites boxMe. The unit in the target box
    // moves to the old box, and if there is none the null frees the old box.
    if (target && target != boxMe) boxMe->SetPlaceCharacter(Pvp().gameplayPvp->GetCharacterGameplayPvp(*target));
    (target ? target : boxMe)->SetPlaceCharacter(this);
}

}  // namespace wk
