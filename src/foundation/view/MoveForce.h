#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class Rigidbody2D;

/// Sends a body drifting at a random size and angle, and pushes it off whatever it meets.
class MoveForce : public Component {
public:
    Rigidbody2D* rigidbody2D = nullptr;
    float speed = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Vec2 inDirection_;
};

}  // namespace wk
