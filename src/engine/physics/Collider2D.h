#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

class b2Fixture;

namespace wk {

class Rigidbody2D;

/// A circle or a convex polygon about a node, in world units whatever the node's scale.
struct Shape2D {
    /// The corners, eight at most; a circle has only its centre.
    std::vector<Vec2> points;
    float radius = 0;

    static Shape2D Circle(float radius, Vec2 centre = {}) { return {{centre}, radius}; }
    static Shape2D Box(const Rect& box) { return {{box.min, box.At({1, 0}), box.max, box.At({0, 1})}}; }
};

struct Collision2D {
    Collider2D* other = nullptr;
    /// Of the other's surface against this one's, just before they met.
    Vec2 relativeVelocity;
    Vec2 point;
};

/// Part of the `Rigidbody2D` on its node; without one it stays fixed where it was when enabled.
class Collider2D : public Component {
public:
    explicit Collider2D(Shape2D shape) : shape_(std::move(shape)) {}

    // Read when it is enabled.
    float friction = 0.4f;
    float bounciness = 0;
    LayerMask layer = 1;
    LayerMask collidesWith = kAllLayers;

    /// Raised after the step in which two solid colliders began to touch.
    Event<const Collision2D&> onCollisionEnter;

    void SetShape(Shape2D shape);
    /// A trigger passes through everything.
    void SetTrigger(bool isTrigger);
    /// Colliders of one group pass through each other; null leaves the group.
    void SetGroup(const Object* group);
    bool CollidesWith(const Collider2D& other) const;

    // As of the latest step; empty while it is not live.
    Rect Bounds() const;
    bool Contains(Vec2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape2D shape_;
    b2Fixture* fixture_ = nullptr;
    const Object* group_ = nullptr;
    bool isTrigger_ = false;
};

}  // namespace wk
