/*
 * Gives a collider its Box2D fixture while it is enabled: on the body of the `Rigidbody2D` on its
 * node, or else on the shared scenery body. `fixture_` is set from `OnEnable` to `OnDisable`, so
 * the setters store their value first and touch Box2D only if there is a fixture. The fixture's
 * user data points back to the collider, which is how the physics world finds it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/RunState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace wk {

void Collider2D::OnEnable() {
    auto* body = node().Get<Rigidbody2D>();
    // Box2D takes points in the body's own space. The scenery body sits at the origin, so there
    // the node's pose goes into the points.
    const Affine onBody = body ? Affine{} : Affine::Of(node().WorldPosition(), node().WorldRotation());
    std::vector<b2Vec2> points;
    for (const Vec2 point : shape_.points) points.push_back(ToBox2D(onBody.Point(point)));

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (points.size() == 1) {
        circle.m_p = points.front();
        circle.m_radius = shape_.radius;
        definition.shape = &circle;
    } else {
        polygon.Set(points.data(), static_cast<int>(points.size()));
        definition.shape = &polygon;
    }
    definition.density = 1;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.isSensor = isTrigger_;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = (body ? body->Body() : RunState<PhysicsWorld>().Scenery()).CreateFixture(&definition);
    // Adding a fixture makes Box2D work out the mass anew from density, so the body's own `mass`
    // must be put back.
    if (body) body->ApplyMass();
}

void Collider2D::OnDisable() {
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(std::exchange(fixture_, nullptr));
}

void Collider2D::SetShape(Shape2D shape) {
    shape_ = std::move(shape);
    if (!fixture_) return;
    OnDisable();
    OnEnable();
}

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    if (fixture_) fixture_->SetSensor(isTrigger);
}

void Collider2D::SetGroup(const Object* group) {
    group_ = group;
    // Makes Box2D ask `CollidesWith` again for pairs that already touch.
    if (fixture_) fixture_->Refilter();
}

bool Collider2D::CollidesWith(const Collider2D& other) const {
    return (layer & other.collidesWith) && (other.layer & collidesWith) && (!group_ || group_ != other.group_);
}

Rect Collider2D::Bounds() const {
    if (!fixture_) return {};
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    return {FromBox2D(box.lowerBound), FromBox2D(box.upperBound)};
}

bool Collider2D::Contains(Vec2 world) const { return fixture_ && fixture_->TestPoint(ToBox2D(world)); }

}  // namespace wk
