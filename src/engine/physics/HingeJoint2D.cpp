/*
 * Joins the node's body to `connectedBody` with a Box2D revolute joint from enabling to disabling.
 * `Body()` makes a body on demand, so the two bodies may be enabled in either order.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/RunState.h"
#include "engine/physics/PhysicsWorld.h"

namespace wk {

void HingeJoint2D::OnEnable() {
    if (!connectedBody) return;
    b2RevoluteJointDef definition;
    // With the connected body as A, the joint's angle is this body's angle less the connected
    // one's, as `limits` expects.
    definition.bodyA = &connectedBody->Body();
    definition.bodyB = &node().Get<Rigidbody2D>()->Body();
    definition.localAnchorA = ToBox2D(connectedAnchor);
    definition.localAnchorB = ToBox2D(anchor);
    if (limits) {
        definition.enableLimit = true;
        definition.lowerAngle = limits->min * kDegToRad;
        definition.upperAngle = limits->max * kDegToRad;
    }
    joint_ = RunState<PhysicsWorld>().Simulation().CreateJoint(&definition);
}

void HingeJoint2D::OnDisable() {
    b2Joint* joint = std::exchange(joint_, nullptr);
    // A destroyed body takes its joints with it.
    if (joint && connectedBody) RunState<PhysicsWorld>().Simulation().DestroyJoint(joint);
}

}  // namespace wk
