/*
 * Prepares the board for a battle and moves units on and off it. RequestNewGame empties both
 * teams, draws the rival and opens the preparing phase, in which the user's units may come and go.
 * Place and Remove do the work for both sides: units travel between a pool, which grows when
 * empty, and the list of their team, and their box is marked along with them. The user's total
 * power follows the placed units until the fight starts and stays fixed during it.
 */
#include "battle/pvp/arena/GameplayPvp.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/BoxTileMapPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"

namespace wk {
namespace {

using Side = TypeCharacterGameplayPvp;

constexpr int kLeastEnemyPower = 2550;

}  // namespace

void GameplayPvp::Start() {
    // Meant to run once per arena: a second pass would scale the already scaled values.
    speedMoveToAttack *= Scaler();
    posMoveYMoveToBattle *= Scaler();
}

void GameplayPvp::LoadTurn() { odds.turnPvp = Prefs().GetInt(DataGame::turnPlayPvp, 1); }

void GameplayPvp::RequestNewGame() {
    GameplayPvpUI& screen = *Pvp().gameplayPvpUI;
    isAttacking = false;
    isPreparing_ = true;
    node().SetActive(true);
    // Undoes the march of the last battle, which moved the arena itself.
    node().position = {};
    cloudAnimator->Play("IdleShow");
    SetStateInteractiveObjects(true);
    for (Node* grid : tileMapObjects) grid->SetActive(true);
    screen.ShowBottom();

    // Remove erases from the team, so the loop takes the last unit until none is left rather than
    // iterating.
    for (Units* team : {&characterGameplayPvpUsingUserList, &characterGameplayPvpUsingEnemyList}) {
        while (!team->empty()) Remove(team->back()->Monster(), *team);
    }
    SetUserTotalPower(0);
    // The turn steers the power and team size drawn below, so it is read first.
    LoadTurn();
    screen.controllEndhanced->LoadData();
    // Asked for once per new game, since the draw is random and may reset the win record. A user
    // power of 1000 with a gap of -300 gives 700, which is raised to 2550.
    odds.enemyTotalPower = std::max(kLeastEnemyPower, GetEnemyTotalPower());
    screen.UpdateEnemyTotalPowerText(odds.enemyTotalPower);
    SpawnCharactersEnemy();

    userMainMonsterInBattlePvp->SetIdleMainMonster();
    enemyMainMonsterInBattlePvp->SetIdleMainMonster();
    userMainMonsterInBattlePvp->node().position = pointPrepareBattleMainMonster->position;
}

int GameplayPvp::CountMonsterUserShow() { return std::min(kTeamSize, static_cast<int>(PlacedMonsters().size())); }

int GameplayPvp::GetUserTotalPower() {
    std::vector<MonsterRef> team = PlacedMonsters();
    // Shrinks to the first kTeamSize monsters; the count cannot exceed the list's size.
    team.resize(CountMonsterUserShow());
    int power = 0;
    for (const MonsterRef& monster : team) power += monster->scoreMonster;
    return power;
}

void GameplayPvp::SpawnCharactersEnemy() {
    const int count = DrawEnemyTeamSize(CountMonsterUserShow(), odds.turnPvp);
    for (int index = 0; index < count; ++index) {
        SetPlaceCharacterEnemyToRandomBoxs(MakeRandomMonster(Format("Monster_Enemy_{0}", index)));
    }
}

BoxTileMapPvp* GameplayPvp::SetPlaceCharacterToSortBoxs(const MonsterRef& monster) {
    BoxTileMapPvp* box = Place(monster, Side::User);
    if (box) SetUserTotalPower(odds.userTotalPower + monster->scoreMonster);
    return box;
}

BoxTileMapPvp* GameplayPvp::SetPlaceCharacterEnemyToRandomBoxs(const MonsterRef& monster) {
    // Place takes the first free box, so shuffling the list makes the spot random. The user's
    // boxes keep their order.
    ListExtension::Shuffle(boxTileMapEnemyPvps);
    return Place(monster, Side::Enemy);
}

void GameplayPvp::RemoveCharacterFromBox(const MonsterData& monster) {
    // The hits keep the size that they had when the fight began.
    if (Remove(monster, characterGameplayPvpUsingUserList) && isPreparing_) {
        SetUserTotalPower(odds.userTotalPower - monster.scoreMonster);
    }
}

void GameplayPvp::RemoveCharacterEnemyFromBox(const MonsterData& monster) {
    Remove(monster, characterGameplayPvpUsingEnemyList);
}

BoxTileMapPvp* GameplayPvp::Place(const MonsterRef& monster, Side side) {
    const bool isUser = side == Side::User;
    const auto& boxes = isUser ? boxTileMapPvps : boxTileMapEnemyPvps;
    const auto box = std::ranges::find(boxes, false, &BoxTileMapPvp::isFull);
    if (box == boxes.end()) return nullptr;

    Units& pool = characterGameplayPvpPoolingList_;
    if (pool.empty()) pool.push_back(&Build(unitPrefab, node()));
    CharacterGameplayPvp* unit = pool.front();
    pool.erase(pool.begin());

    unit->node().SetActive(true);
    // Must precede SetData, which looks up the weapon by the monster's id.
    unit->characterManager->monsterData = monster;
    unit->SetData(side);
    unit->StateCollider(isUser);
    (*box)->SetPlaceCharacter(unit);
    (isUser ? characterGameplayPvpUsingUserList : characterGameplayPvpUsingEnemyList).push_back(unit);
    return *box;
}

// Finds the unit by monster id and keeps it for reuse. False means that the team has no such
// monster, in which case nothing changes.
bool GameplayPvp::Remove(const MonsterData& monster, Units& team) {
    const auto found = std::ranges::find(team, monster.id, [](const auto* unit) { return unit->Monster().id; });
    if (found == team.end()) return false;
    CharacterGameplayPvp* unit = *found;
    team.erase(found);
    unit->node().SetActive(false);
    unit->boxMe->RemoveCharacter();
    unit->AbortAttack();
    characterGameplayPvpPoolingList_.push_back(unit);
    return true;
}

// Call it after the team list has changed: the fight is offered only while a user's unit stands on
// the board.
void GameplayPvp::SetUserTotalPower(int power) {
    odds.userTotalPower = power;
    Pvp().gameplayPvpUI->UpdateUserTotalPowerText(power);
    Pvp().gameplayPvpUI->SetFightOffered(!characterGameplayPvpUsingUserList.empty());
}

CharacterGameplayPvp* GameplayPvp::GetCharacterGameplayPvp(const BoxTileMapPvp& box) const {
    const auto found = std::ranges::find(characterGameplayPvpUsingUserList, &box, &CharacterGameplayPvp::boxMe);
    return found == characterGameplayPvpUsingUserList.end() ? nullptr : *found;
}

// Null outside the boxes, in which case a dropped unit returns to its old box.
BoxTileMapPvp* GameplayPvp::UserBoxAt(Vec2 world) const {
    for (BoxTileMapPvp* box : boxTileMapPvps) {
        if (box->node().WorldRect().Contains(world)) return box;
    }
    return nullptr;
}

void GameplayPvp::SetStateInteractiveObjects(bool isShown) {
    for (Node* object : interactiveObjects) object->SetActive(isShown);
}

}  // namespace wk
