#pragma once

#include <map>
#include <vector>

#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "engine/scene/Node.h"

namespace wk {

class Animator;
class AudioPlayer;
class EffectPooling;
class MainMonsterInBattlePvp;

/// Runs one battle on the arena, which is its node: the board, the fight, the skills and the boosters.
class GameplayPvp : public Component {
public:
    using Units = std::vector<CharacterGameplayPvp*>;

    Animator* cloudAnimator = nullptr;
    /// In the order in which they are filled.
    std::vector<BoxTileMapPvp*> boxTileMapPvps;
    std::vector<BoxTileMapPvp*> boxTileMapEnemyPvps;
    Prefab<CharacterGameplayPvp> unitPrefab;
    // Both are shown only before the fight.
    std::vector<Node*> interactiveObjects;
    std::vector<Node*> tileMapObjects;
    EffectPooling* hitAttackPooling = nullptr;
    EffectPooling* swordAttackPooling = nullptr;
    EffectPooling* fithFarAttackPooling = nullptr;
    EffectPooling* knockOutPooling = nullptr;
    MainMonsterInBattlePvp* userMainMonsterInBattlePvp = nullptr;
    MainMonsterInBattlePvp* enemyMainMonsterInBattlePvp = nullptr;
    Node* pointPrepareBattleMainMonster = nullptr;
    Node* pointInBattleMainMonster = nullptr;
    // In world units; they follow the screen's scale from the first frame on.
    float speedMoveToAttack = 0;
    float posMoveYMoveToBattle = -3.3f;

    Units characterGameplayPvpUsingUserList;
    Units characterGameplayPvpUsingEnemyList;
    /// The kind of weapon of each monster in this battle, by its id.
    std::map<std::string, TypeWeaponOfCharacterGameplayPvp> typeWeaponOfCharacterGameplayPvpDictionnary;
    BattleOdds odds;
    /// The fight is running.
    bool isAttacking = false;
    int userHealthTotal = 0;
    int enemyHealthTotal = 0;
    int userHealthCurrentTotal = 0;
    int enemyHealthCurrentTotal = 0;

    /// Reads the number of the next battle from the store.
    void LoadTurn();
    void RequestNewGame();
    /// From a new game until its fight starts: only then may the team be changed.
    bool IsPreparing() const { return isPreparing_; }
    bool HasUserLost() const { return characterGameplayPvpUsingUserList.empty(); }

    /// The box that the monster now stands in, or null when all are full.
    BoxTileMapPvp* SetPlaceCharacterToSortBoxs(const MonsterRef& monster);
    BoxTileMapPvp* SetPlaceCharacterEnemyToRandomBoxs(const MonsterRef& monster);
    void RemoveCharacterFromBox(const MonsterData& monster);
    void RemoveCharacterEnemyFromBox(const MonsterData& monster);
    /// The user's unit in that box, or null.
    CharacterGameplayPvp* GetCharacterGameplayPvp(const BoxTileMapPvp& box) const;
    BoxTileMapPvp* UserBoxAt(Vec2 world) const;
    void SetStateInteractiveObjects(bool isShown);

    /// The power of the album's first team, whichever monsters stand on the board.
    static int GetUserTotalPower();
    static int CountMonsterUserShow();
    int GetEnemyTotalPower() const { return DrawEnemyPower(GetUserTotalPower(), odds.turnPvp); }

    /// `callback` runs when the march into battle has ended. A battle has one fight.
    void StartFight(Callback callback = {});
    void SetUserHealthTotal(int health);
    void SetEnemyHealthTotal(int health);
    void ReduceUserHealthTotal(int lost) { SetUserHealthTotal(std::max(0, userHealthCurrentTotal - lost)); }
    void ReduceEnemyHealthTotal(int lost) { SetEnemyHealthTotal(std::max(0, enemyHealthCurrentTotal - lost)); }
    // Each loops from its first call until the fight ends.
    void PlayHitAttack();
    void PlaySwordAttack();

    void UserBoomSkillHandle();
    void UserHealthUp();
    void UserRocketBoosterHandle();
    void UserThorBoosterHandle();

protected:
    void Start() override;
    void OnDisable() override { StopAttackSounds(); }

private:
    void SpawnCharactersEnemy();
    BoxTileMapPvp* Place(const MonsterRef& monster, TypeCharacterGameplayPvp side);
    bool Remove(const MonsterData& monster, Units& team);
    void SetUserTotalPower(int power);

    Routine HandleStartFight(Callback callback);
    Routine MarchIntoBattle();
    void TallyHealth();
    Routine TeachSkillOrBooster();
    Routine Celebrate();
    void StopAttackSounds();

    void DamageEnemies(const std::function<int(int healthMax)>& damageFor);
    Routine ThorWaves();

    Units characterGameplayPvpPoolingList_;
    bool isPreparing_ = false;
    AudioPlayer* hitAttackAP_ = nullptr;
    AudioPlayer* swordAttackAP_ = nullptr;
    RoutineHandle userThorBoosterHandleCoroutine_;
};

}  // namespace wk
