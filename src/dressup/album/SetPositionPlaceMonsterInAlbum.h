#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

/// The four moves straight out through the box's sides, left, right, up and down, that leave all of `shown` `margin`
/// outside it; shortest first, a tie keeping that order.
std::array<Vec2, 4> WaysOutOf(const Rect& box, const Rect& shown, float margin);
/// The point itself on ground; else where the first of eight rays meets ground, or the point when none does.
Vec2 PullOntoGround(const std::vector<Rect>& grounds, Vec2 point, float distance);

/// Decides where a released monster ends up: in the bin, beside a locked stage, or on the nearest ground.
class SetPositionPlaceMonsterInAlbum : public Component {
public:
    /// The placeable areas; those of locked lands are switched off.
    std::vector<Node*> grounds;
    /// How far ground is searched for, in world units.
    float distance = 0;
    /// The gap between a monster turned away from a locked stage and that stage.
    float offsetMoveOutSide = 0;
    Node* colliderMonster = nullptr;
    /// All that the player sees of the monster: its body, and its score above it. A locked stage turns away the feet,
    /// and all of this then has to stand clear of the stage.
    Node* appearance = nullptr;
    /// The feet.
    Node* colliderDetectPlaceMonster = nullptr;
    Node* bin = nullptr;

    /// Also ends the album's drag: at once or, over the bin, when the player has answered.
    void OnDrop();

private:
    void OfferForSale();
    void LeaveLockedStage();
    void FindGround();
    std::vector<Rect> OpenGrounds() const;
};

}  // namespace wk
