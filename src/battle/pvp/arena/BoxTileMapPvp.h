#pragma once

#include "engine/scene/Component.h"

namespace wk {

class CharacterGameplayPvp;

/// One box of the board. Its node's rectangle is where a dragged unit counts as over it.
class BoxTileMapPvp : public Component {
public:
    Node* positionPlace = nullptr;
    /// Lights up under a dragged unit.
    Node* isCharacterDragOnObject = nullptr;
    bool isFull = false;

    /// With no unit, it frees the box.
    void SetPlaceCharacter(CharacterGameplayPvp* unit);
    void RemoveCharacter() { isFull = false; }
};

}  // namespace wk
