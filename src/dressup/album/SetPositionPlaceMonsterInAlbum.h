#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

/// The nearest point `margin` outside one of the box's sides. A tie goes to left, right, up, down in that order.
Vec2 PushOutOf(const Rect& box, Vec2 point, float margin);
/// The point itself on ground; else where the first of eight rays meets ground, or the point when none does.
Vec2 PullOntoGround(const std::vector<Rect>& grounds, Vec2 point, float distance);

/// Decides where a released monster ends up: in the bin, beside a locked stage, or on the nearest ground.
class SetPositionPlaceMonsterInAlbum : public Component {
public:
    /// The placeable areas; those of locked lands are switched off.
    std::vector<Node*> grounds;
    /// How far ground is searched for, in world units.
    float distance = 0;
    float offsetMoveOutSide = 0;
    Node* colliderMonster = nullptr;
    /// The feet.
    Node* colliderDetectPlaceMonster = nullptr;
    Node* bin = nullptr;

    /// Also ends the album's drag: at once or, over the bin, when the player has answered.
    void OnDrop();

private:
    void OfferForSale();
    void LeaveLockedStage();
    void FindGround();
};

}  // namespace wk
