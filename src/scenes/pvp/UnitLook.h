#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

class CharacterGameplayPvp;
class Graphic;

/// How a fighter is drawn in a crowd: a ring of its side's colour under it, and its picture nudged away from the
/// fighters that stand too close. Only the drawing moves; the fighter itself stays where the fight put it.
class UnitLook : public Component {
public:
    CharacterGameplayPvp* unit = nullptr;
    /// Holds everything that is drawn; a child of the fighter.
    Node* look = nullptr;
    Graphic* ring = nullptr;
    Color userColor;
    Color enemyColor;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// In the arena's units, away from the neighbours.
    Vec2 Push() const;

    Vec2 offset_;
};

}  // namespace wk
