/*
 * Lets a finger carry a trap by a hinge. Update watches the first touch and begins or ends the
 * hold, FixedUpdate moves this body towards the pointer, and the hinge pulls the trap along.
 * Whether the hinge is enabled is the only record of a drag.
 */
#include "battle/smash/traps/DragPointFingerRigibody2d.h"

#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace wk {

void DragPointFingerRigibody2d::Awake() {
    rb_ = node().Get<Rigidbody2D>();
    trapAtRest_.Save(objectMainRB->node());
}

void DragPointFingerRigibody2d::Reload() {
    // Before Awake there is no saved pose to put back.
    if (rb_) trapAtRest_.SetReload();
}

bool DragPointFingerRigibody2d::IsDragging() const { return hinge->IsEnabled(); }

void DragPointFingerRigibody2d::Update() {
    const auto touches = Input::Touches();
    if (Smash().isDead || touches.empty() || !touches.front().IsDown()) {
        hinge->SetEnabled(false);
    } else if (touches.front().phase == TouchPhase::Began) {
        FingerDown(touches.front().position);
    }
}

void DragPointFingerRigibody2d::FingerDown(Vec2 point) {
    hinge->SetEnabled(false);
    if (!objectMainCollider2D->Contains(point)) return;
    // This body goes under the finger first, and the anchor is the same point in the trap's own
    // frame. Both ends of the hinge thus coincide when it is enabled, and the trap is not jerked.
    node().SetWorldPosition(point);
    hinge->connectedBody = rb_;
    hinge->anchor = Affine::Of(objectMainRB->Position(), objectMainRB->Rotation()).Inverse().Point(point);
    hinge->SetEnabled(true);
}

void DragPointFingerRigibody2d::FixedUpdate() {
    // A jump of the finger would otherwise drive the trap through the monster.
    constexpr float kTopSpeed = 24;
    if (!IsDragging()) return;
    const Vec2 goal = reach.Clamp(Input::PointerPosition());
    rb_->MovePosition(MoveTowards(rb_->Position(), goal, kTopSpeed * Time::kFixedStep));
}

void DragPointFingerRigibody2d::OnDisable() { hinge->SetEnabled(false); }

}  // namespace wk
