/*
 * Pulls a physics body with a Box2D mouse joint that lives from a finger's press to its release.
 * Only the finger that made the joint can move or end it.
 */
#include "engine/physics/BodyDrag.h"

#include "engine/core/RunState.h"
#include "engine/physics/PhysicsWorld.h"

namespace wk {
namespace {

/// The spring's own rate, in radians a second.
constexpr float kRate = 30;
constexpr float kDampingRatio = 0.8f;
constexpr float kMaxAcceleration = 260;

}  // namespace

void BodyDrag::OnPointerDown(const Touch& touch) {
    if (spring_) return;
    auto& physics = RunState<PhysicsWorld>();
    b2MouseJointDef definition;
    definition.bodyA = &physics.Scenery();
    // There must be a Rigidbody2D on or above the node.
    definition.bodyB = &node().GetInParent<Rigidbody2D>()->Body();
    // Otherwise the body would pass through all the scenery while it is held.
    definition.collideConnected = true;
    definition.target = ToBox2D(touch.position);
    definition.maxForce = carriedMass * kMaxAcceleration;
    // Stiffness is mass times rate squared, and damping is twice mass, ratio and rate. A mass of 1
    // gives 900 and 48, so the motion feels the same for any carried mass.
    definition.stiffness = carriedMass * kRate * kRate;
    definition.damping = 2 * carriedMass * kDampingRatio * kRate;
    // A sleeping body would not answer the pull.
    definition.bodyB->SetAwake(true);
    spring_ = static_cast<b2MouseJoint*>(physics.Simulation().CreateJoint(&definition));
    finger_ = touch.id;
    onSelect();
}

void BodyDrag::OnPointerUp(const Touch& touch) {
    if (!spring_ || touch.id != finger_) return;
    RunState<PhysicsWorld>().Simulation().DestroyJoint(std::exchange(spring_, nullptr));
    onDeselect();
}

void BodyDrag::OnDrag(const Touch& touch) {
    if (!spring_ || touch.id != finger_) return;
    spring_->SetTarget(ToBox2D(reach ? reach->Clamp(touch.position) : touch.position));
}

}  // namespace wk
