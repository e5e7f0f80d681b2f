#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class EventTrigger;
class Rigidbody2D;

/// The ball. The game with it lasts from the first grab until the ball is disabled.
class BallItemGameInTalking : public Component {
public:
    EventTrigger* eventTrigger = nullptr;
    /// Its collider is on the same node.
    Rigidbody2D* rigidbody2D = nullptr;
    /// The fastest that it follows the finger, in world units a second.
    float speed = 0;
    /// The force of a throw.
    float power = 0;
    Event<> onGrab;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void Grab(Vec2 finger);
    void Throw(Vec2 finger);

    bool isDragging = false;
    Vec2 positionFingerDragging;
    /// The play event has been logged since the ball was enabled.
    bool isPushEventFB = false;
};

}  // namespace wk
