/*
 * Marks a box as taken, tells the unit which box it has and stands it there; the unit's former box
 * keeps its mark, so callers have to free it.
 */
#include "battle/pvp/arena/BoxTileMapPvp.h"

#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/scene/Node.h"

namespace wk {

void BoxTileMapPvp::SetPlaceCharacter(CharacterGameplayPvp* unit) {
    isFull = unit != nullptr;
    if (!unit) return;
    unit->boxMe = this;
    unit->characterManager->HandleShowMatchingPvp();
    unit->node().SetWorldPosition(positionPlace->WorldPosition());
}

}  // namespace wk
