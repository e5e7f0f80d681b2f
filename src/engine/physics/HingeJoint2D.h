#pragma once

#include <optional>

#include "engine/physics/Rigidbody2D.h"

class b2Joint;

namespace wk {

/// Pins the body on its node to another body while it is enabled. Its fields are read when it is enabled.
class HingeJoint2D : public Component {
public:
    struct Limits {
        float min = 0;
        float max = 0;
    };

    Handle<Rigidbody2D> connectedBody;
    /// The pin on each of the two bodies, in world units about that body.
    Vec2 anchor;
    Vec2 connectedAnchor;
    /// Degrees by which this body may be turned against the connected one.
    std::optional<Limits> limits;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    b2Joint* joint_ = nullptr;
};

}  // namespace wk
