#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

class CharacterGameplayPvp;
class GameplayPvp;
class Graphic;

/// How a fighter is drawn: on a ring of its side's colour, and with its picture nudged away from the fighters that
/// stand too close. Only the drawing moves; the fighter itself stays where the fight put it.
class UnitLook : public Component {
public:
    CharacterGameplayPvp* unit = nullptr;
    /// Holds everything that is drawn; a child of the fighter.
    Node* look = nullptr;
    Graphic* ring = nullptr;
    Color userColor;
    Color enemyColor;

    /// In the arena's units: where the picture stands beside the fighter.
    Vec2 offset;

    /// Draws the picture `offset` away from the fighter, in the order of its depth.
    void Place();

protected:
    void OnEnable() override;
};

/// Spreads the pictures of a crowded fight apart, all of them together once a frame, and lets them ease back onto
/// their fighters when the crowd thins or the fight ends.
class CrowdLook : public Component {
public:
    GameplayPvp* battle = nullptr;
    /// Every fighter's look that the arena has built, in play or not.
    std::vector<UnitLook*> looks;
    /// In the arena's units: a spread picture stays on the ground inside this, unless its fighter stands outside.
    Rect ground;
    /// The big monsters, whose figures the spread pictures lean off.
    std::vector<const Node*> keepClear;
    /// In the arena's units, from a big monster's feet: where a picture's feet would put it over that figure.
    Rect figure;

protected:
    void LateUpdate() override;

private:
    void Spread(float ease);
    /// Where a picture drawn at `drawn` stands once off the big monsters' figures.
    Vec2 OffFigures(Vec2 drawn) const;

    std::vector<UnitLook*> inPlay_;
    std::vector<Vec2> drawn_;
};

}  // namespace wk
