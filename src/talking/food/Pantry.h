#pragma once

#include <vector>

#include "dressup/monster/MonsterData.h"

namespace wk {

struct FoodTalkingOwersData;

/// What the kitchen puts into the owned food by itself.
namespace Pantry {

/// The made monsters that wait to be eaten; the first is next.
std::vector<MonsterRef>& MonsterQueue();

/// Adds the video drink's lasting entry and, on the first visit ever, the starter food.
void Stock(FoodTalkingOwersData& owned);
/// Makes the made-monster entry match the queue.
void CountMonsters(FoodTalkingOwersData& owned);

}  // namespace Pantry

}  // namespace wk
