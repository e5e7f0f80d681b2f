#pragma once

#include "engine/physics/Collider2D.h"

namespace wk {

/// Lets the colliders on and below its node pass through each other.
class IgnoreCollisions : public Component {
public:
    void IgnoreColliders() {
        for (Collider2D* collider : node().GetAllInChildren<Collider2D>()) collider->SetGroup(this);
    }

protected:
    void OnEnable() override { IgnoreColliders(); }
};

}  // namespace wk
