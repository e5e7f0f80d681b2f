#pragma once

#include "battle/smash/ragdoll/SaveDataChildTransform.h"
#include "engine/scene/Component.h"

namespace wk {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;

/// A body under the finger, to which a trap is hinged at the point where the finger took hold of it.
class DragPointFingerRigibody2d : public Component {
public:
    Collider2D* objectMainCollider2D = nullptr;
    Rigidbody2D* objectMainRB = nullptr;
    /// On the trap's body, and enabled only during a drag.
    HingeJoint2D* hinge = nullptr;
    /// The point follows the finger only inside this.
    Rect reach;

    /// Puts the trap back as it first appeared.
    void Reload();
    bool IsDragging() const;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void FingerDown(Vec2 point);

    Rigidbody2D* rb_ = nullptr;
    SaveDataChildTransform trapAtRest_;
};

}  // namespace wk
