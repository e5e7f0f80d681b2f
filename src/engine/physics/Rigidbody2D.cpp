/*
 * Ties a node to a Box2D body in both directions. `BeginStep` takes up a node moved by hand and
 * turns goals into speeds, `EndStep` ends those goals, and `PlaceNode` puts the node between
 * `previous_` and the body's latest pose. `placed_` remembers what was written, so that a
 * different pose on the node shows a move from outside. The body outlasts disabling and goes only
 * in `OnDestroy`.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/RunState.h"
#include "engine/physics/PhysicsWorld.h"

namespace wk {
namespace {

constexpr float kSamePosition = 0.001f;
constexpr float kSameAngle = 0.05f;

b2BodyType ToBox2D(BodyType type) { return type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody; }

}  // namespace

// Made on first use, so a joint or collider can ask for it before `OnEnable`. It starts disabled
// and stays out of the simulation until then.
b2Body& Rigidbody2D::Body() {
    if (body_) return *body_;
    b2BodyDef definition;
    definition.type = ToBox2D(type);
    definition.gravityScale = gravityScale;
    definition.linearDamping = linearDamping;
    definition.angularDamping = angularDamping;
    definition.fixedRotation = freezesRotation;
    definition.bullet = isContinuous;
    definition.enabled = false;
    body_ = RunState<PhysicsWorld>().Simulation().CreateBody(&definition);
    ApplyMass();
    JumpToNode();
    return *body_;
}

void Rigidbody2D::ApplyMass() {
    // The colliders give the centre and the spread of the mass; `mass` gives the amount.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia grows in step with mass: if the colliders give mass 2 and inertia 0.5, a `mass` of 3
    // makes it 0.75.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body_->SetMassData(&data);
}

Vec2 Rigidbody2D::Position() { return FromBox2D(Body().GetPosition()); }
float Rigidbody2D::Rotation() { return Body().GetAngle() * kRadToDeg; }
Vec2 Rigidbody2D::Velocity() { return FromBox2D(Body().GetLinearVelocity()); }
void Rigidbody2D::SetVelocity(Vec2 velocity) { Body().SetLinearVelocity(ToBox2D(velocity)); }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    Body().SetAngularVelocity(degreesPerSecond * kDegToRad);
}
void Rigidbody2D::AddForce(Vec2 force) { Body().ApplyForceToCenter(ToBox2D(force), true); }
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 world) {
    Body().ApplyForce(ToBox2D(force), ToBox2D(world), true);
}

void Rigidbody2D::Stop() {
    // Falling asleep clears the forces along with the speeds.
    Body().SetAwake(false);
    Body().SetAwake(true);
    positionGoal_.reset();
    turnGoal_.reset();
}

void Rigidbody2D::OnEnable() {
    // Must come first, since it calls `Body()` and the lines below use `body_` directly.
    Stop();
    JumpToNode();
    body_->SetEnabled(true);
    RunState<PhysicsWorld>().Add(*this);
}

void Rigidbody2D::OnDisable() {
    body_->SetEnabled(false);
    RunState<PhysicsWorld>().Remove(*this);
}

void Rigidbody2D::OnDestroy() {
    if (body_) RunState<PhysicsWorld>().Simulation().DestroyBody(std::exchange(body_, nullptr));
}

void Rigidbody2D::JumpToNode() {
    previous_ = placed_ = {node().WorldPosition(), node().WorldRotation()};
    // Joint limits compare whole angles, so a body under another counts its turns from that one.
    if (auto* carrier = node().Parent()->GetInParent<Rigidbody2D>()) {
        // With the carrier at 350 degrees and the node at 10, this gives 370, so a joint sees a
        // turn of 20 and not of -340.
        previous_.rotation = carrier->Rotation() + DeltaAngle(carrier->Rotation(), placed_.rotation);
    }
    body_->SetTransform(ToBox2D(previous_.position), previous_.rotation * kDegToRad);
    body_->SetAwake(true);
}

void Rigidbody2D::FollowMovedNode() {
    const bool hasMoved = Distance(node().WorldPosition(), placed_.position) > kSamePosition ||
                          std::abs(DeltaAngle(node().WorldRotation(), placed_.rotation)) > kSameAngle;
    if (hasMoved) JumpToNode();
}

void Rigidbody2D::BeginStep() {
    // Comes before the pose is saved, so that a node moved by hand is not drawn sliding from its
    // old place.
    FollowMovedNode();
    previous_ = {Position(), Rotation()};
    if (positionGoal_) SetVelocity((*positionGoal_ - Position()) / Time::kFixedStep);
    if (turnGoal_) {
        const float wanted = DeltaAngle(Rotation(), turnGoal_->degrees) * kDegToRad / Time::kFixedStep;
        // The most that the torque can change the speed in one step. From speed 1 towards 5 with a
        // change of at most 2, the body gets 3; an unlimited torque gives 5 at once.
        const float most = turnGoal_->maxTorque * Time::kFixedStep / body_->GetInertia();
        const float speed = body_->GetAngularVelocity();
        body_->SetAngularVelocity(speed + std::clamp(wanted - speed, -most, most));
    }
}

void Rigidbody2D::EndStep() {
    if (std::exchange(positionGoal_, std::nullopt)) SetVelocity({});
    // A kinematic body has nothing to slow it and would turn on; a dynamic one keeps the speed it
    // has gained.
    if (std::exchange(turnGoal_, std::nullopt) && type == BodyType::Kinematic) SetAngularVelocity(0);
}

void Rigidbody2D::PlaceNode(float fraction) {
    node().SetWorldPosition(Lerp(previous_.position, Position(), fraction));
    node().SetWorldRotation(Lerp(previous_.rotation, Rotation(), fraction));
    // Read back from the node, so that rounding in its transform does not pass for a move.
    placed_ = {node().WorldPosition(), node().WorldRotation()};
}

}  // namespace wk
