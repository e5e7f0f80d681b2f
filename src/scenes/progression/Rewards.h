#pragma once

#include "progression/RewardCell.h"
#include "scenes/kit/Kit.h"

namespace wk {

struct GameScene;

/// The missions popup and the prize for finishing them all.
void BuildMissions(const GameScene& scene);
/// The falling gift box and its popup.
void BuildGift(const GameScene& scene);
void BuildShop(const GameScene& scene);
void BuildRatePrompt(const GameScene& scene);

void DressRewardCell(RewardCell& cell);

/// Three prizes in a row, in front of turning rays.
template <class Cell>
std::array<Cell*, 3> BuildRewardCells(Node& panel, float y) {
    ui::Rays(panel, {0, y}, 620);
    std::array<Cell*, 3> cells{};
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i] = &ui::Holder<Cell>(panel, {{270 * (i - 1), y}, {250, 270}});
        DressRewardCell(*cells[i]);
    }
    return cells;
}

}  // namespace wk
