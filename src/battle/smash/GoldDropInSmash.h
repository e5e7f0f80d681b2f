#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Collider2D;
class Rigidbody2D;

/// A coin that has fallen out of the monster. Its collider is far larger than it looks, and of a random size, so that
/// coins come to rest at all depths of the floor.
class GoldDropInSmash : public Component {
public:
    static constexpr float kScale = 0.3f;

    Rigidbody2D* rigidbody2D = nullptr;
    Collider2D* circleCollider2D = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The sorting order of what stands at a height of the floor: the lower, the further in front.
int OrderOnFloor(float y);

}  // namespace wk
