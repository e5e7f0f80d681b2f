/*
 * Keeps the owned food supplied with the lasting drink, the starter food and the made monsters.
 * Stock gives the starter food once, guarded by a saved flag, while CountMonsters derives its
 * entry from the queue, which alone says how many monsters wait.
 */
#include "talking/food/Pantry.h"

#include "dressup/album/AlbumManager.h"
#include "foundation/Shortcuts.h"
#include "talking/food/FoodTalkingOwersData.h"

namespace wk {

namespace Pantry {
namespace {

constexpr int kStarterFries = 3;
constexpr int kStarterPizzas = 1;
constexpr int kMonsterId = -1;

}  // namespace

std::vector<MonsterRef>& MonsterQueue() { return Game().albumManager->monstersData.monstersDataMakedOfFoodTalking; }

void Stock(FoodTalkingOwersData& owned) {
    const FoodTalkingData& catalogue = FoodTalkingData::Get();
    owned.Add(catalogue.OfType(FoodTalkingType::Grimace), 0);
    if (Flag(DataGame::isSetDataFirstGameTalking)) return;
    owned.Add(catalogue.OfType(FoodTalkingType::Fries), kStarterFries);
    owned.Add(catalogue.OfType(FoodTalkingType::Pizza), kStarterPizzas);
    // Written with the flag, so that a crash cannot keep the one and lose the other.
    FoodTalkingOwersData::WriteFile(owned);
    SetFlag(DataGame::isSetDataFirstGameTalking);
}

// A queue of 2 gives the entry a count of 2; an empty queue removes the entry or adds none.
void CountMonsters(FoodTalkingOwersData& owned) {
    const int count = static_cast<int>(MonsterQueue().size());
    if (FoodTalkingOwer* entry = owned.Find(FoodTalkingType::NewMonster)) {
        entry->count = count;
        if (count == 0) owned.Remove(*entry);
    } else if (count > 0) {
        FoodTalkingInfor monster = FoodTalkingData::Get().OfType(FoodTalkingType::NewMonster).ShallowCopy();
        monster.id = kMonsterId;
        auto& entries = owned.foodTalkingOwers;
        // Second place, behind the first entry; in an empty list begin() + 1 would be out of
        // range.
        entries.insert(entries.empty() ? entries.end() : entries.begin() + 1, {monster, count});
    }
}

}  // namespace Pantry

}  // namespace wk
