#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Node.h"

class b2Body;

namespace wk {

enum class BodyType { Dynamic, Kinematic };

/// Moves its node by physics, in world units. It starts at rest whenever it is enabled, and moving the node by hand
/// takes the body there. Its colliders are on the same node.
class Rigidbody2D : public Component {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // Read when the body is first used.
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezesRotation = false;
    /// It cannot pass through other moving bodies either, however fast it goes.
    bool isContinuous = false;

    /// As of the latest step; the node is drawn a little behind.
    Vec2 Position();
    float Rotation();
    Vec2 Velocity();
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float degreesPerSecond);
    /// Takes away all speed, and the moves asked for.
    void Stop();

    /// Acts during the next step.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 world);
    /// Travels there during the next step, pushing what is in the way, and stops.
    void MovePosition(Vec2 world) { positionGoal_ = world; }
    /// Turns there during the next step, as far as `maxTorque` allows.
    void MoveRotation(float degrees, float maxTorque = kUnlimited) { turnGoal_ = {degrees, maxTorque}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BodyDrag;
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float rotation = 0;
    };
    struct TurnGoal {
        float degrees;
        float maxTorque;
    };

    b2Body& Body();
    void ApplyMass();
    void JumpToNode();
    void FollowMovedNode();
    void BeginStep();
    void EndStep();
    void PlaceNode(float fraction);

    b2Body* body_ = nullptr;
    Pose previous_;
    /// Where the node was last put; if it is elsewhere, someone else has moved it.
    Pose placed_;
    std::optional<Vec2> positionGoal_;
    std::optional<TurnGoal> turnGoal_;
};

}  // namespace wk
