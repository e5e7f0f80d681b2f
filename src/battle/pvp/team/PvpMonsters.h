#pragma once

#include <vector>

#include "dressup/monster/MonsterData.h"

namespace wk {

/// The most monsters that one side takes into a battle.
inline constexpr int kTeamSize = 15;

/// The monsters that stand in the album.
std::vector<MonsterRef> PlacedMonsters();
/// Every monster that the player has made and kept.
std::vector<MonsterRef> CollectedMonsters();

/// A monster of any parts that are on offer. A slot with none on offer stays empty.
MonsterRef MakeRandomMonster(std::string id, int score = 0);
/// Sorted by score, highest first. In place of an empty list it gives invented monsters.
std::vector<MonsterRef> StrongestFirst(std::vector<MonsterRef> monsters);

/// The skin of the monster's body, or that of any body when its own is not on offer.
std::string SkinNameOf(const MonsterData& monster);
/// The animation of one of the victory dances.
std::string RandomDance();
/// A power with its sign in front.
std::string PowerLabel(int power);

}  // namespace wk
