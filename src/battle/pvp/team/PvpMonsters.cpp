/*
 * Supplies monsters for a battle, along with their skins, dances and power labels. The two album
 * getters return copies of the album manager's lists, or an empty list while there is no manager.
 * StrongestFirst takes its list by value, so sorting leaves the caller's order alone, and it
 * replaces an empty list with random monsters from MakeRandomMonster.
 */
#include "battle/pvp/team/PvpMonsters.h"

#include "dressup/album/AlbumManager.h"
#include "engine/core/Random.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"

namespace wk {
namespace {

constexpr int kInventedMonsters = 20;
constexpr int kFirstInventedScoreBelow = 2000;
constexpr int kInventedScoreStepBelow = 500;
constexpr int kDances = 3;

SlotData RandomPart(TypeOfBody type) {
    const std::vector<SlotData>& parts = Game().allDataMonstersRemoteState.GetSlotDatas(type);
    // With no part of the type on offer a default SlotData is returned, so GetRandom is never
    // handed an empty list.
    return parts.empty() ? SlotData{} : ListExtension::GetRandom(parts);
}

std::vector<MonsterRef> InventMonsters() {
    std::vector<MonsterRef> monsters;
    int score = Random::Range(0, kFirstInventedScoreBelow);
    for (int index = 0; index < kInventedMonsters; ++index) {
        monsters.push_back(MakeRandomMonster(std::to_string(index), score));
        // Each score builds on the one before, so the invented monsters come out weakest first and
        // StrongestFirst still has to sort them.
        score += Random::Range(0, kInventedScoreStepBelow);
    }
    return monsters;
}

}  // namespace

std::vector<MonsterRef> PlacedMonsters() {
    return Game().albumManager ? Game().albumManager->monsterDataListInAblum : std::vector<MonsterRef>();
}

std::vector<MonsterRef> CollectedMonsters() {
    return Game().albumManager ? Game().albumManager->monstersData.monstersDataMaked : std::vector<MonsterRef>();
}

MonsterRef MakeRandomMonster(std::string id, int score) {
    auto monster = std::make_shared<MonsterData>();
    monster->id = std::move(id);
    monster->scoreMonster = score;
    for (const TypeOfBody type : kTypesOfBody) {
        monster->Part(type) = {.typeOfBody = type, .idTypeOfBody = RandomPart(type).id};
    }
    return monster;
}

std::vector<MonsterRef> StrongestFirst(std::vector<MonsterRef> monsters) {
    if (monsters.empty()) monsters = InventMonsters();
    // The sort is stable, so monsters of equal score keep the order they came in.
    std::ranges::stable_sort(monsters, std::greater(), &MonsterData::scoreMonster);
    return monsters;
}

std::string SkinNameOf(const MonsterData& monster) {
    const SlotData body = Game().allDataMonstersRemoteState.GetSlotDataByBodyPart(monster.bodyBP);
    // An id of 0 counts as not found. The replacement body is drawn anew on each call, so a caller
    // that needs a steady look for such a monster has to keep the result.
    return (body.id != 0 ? body : RandomPart(TypeOfBody::Body)).skinSkeletonDataAsset;
}

std::string RandomDance() { return Format("Dance{0}", Random::Range(1, kDances + 1)); }

std::string PowerLabel(int power) { return Format("<sprite=0> {0}", power); }

}  // namespace wk
