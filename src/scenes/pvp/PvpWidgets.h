#pragma once

#include "battle/pvp/team/MonsterCell.h"
#include "battle/pvp/team/MonsterList.h"
#include "scenes/kit/Kit.h"

namespace wk {

class SkeletonAnimation;

/// What several PvP screens share.
namespace PvpWidgets {

inline constexpr ui::Paint kUserPaint = ui::kBlue;
inline constexpr ui::Paint kEnemyPaint = ui::kPink;
inline constexpr Vec2 kCellSize{224, 224};
inline constexpr Vec2 kMonsterListSize{4 * 236, 2 * 236};

// Points on the main monster, in its own pixels from between its feet.
inline constexpr Vec2 kThrowingHand{340, 640};
inline constexpr Vec2 kMuzzle{490, 700};
inline constexpr Vec2 kRaisedHammer{380, 890};

/// The player's main monster, or the other one.
SkeletonAnimation* MainMonster(ui::Of parent, float scale, bool isRival = false);
/// A power on a dark pill. Returns the label.
Text* PowerPlate(ui::Of parent, const std::string& name, const ui::Place& place, Color color = ui::kSmoke);

/// Puts a face and a power under `parent` and wires them to the cell.
void AddPortrait(MonsterCell& cell, Node& parent);
/// Gives `list` its scroller: two rows in sight, of cells that `cellPrefab` makes.
void AddScroller(MonsterList& list, Prefab<MonsterCell> cellPrefab);

}  // namespace PvpWidgets

}  // namespace wk
