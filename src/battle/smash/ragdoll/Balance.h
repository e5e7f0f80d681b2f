#pragma once

#include "engine/physics/Rigidbody2D.h"

namespace wk {

/// Keeps turning the body on its node towards one angle.
class Balance : public Component {
public:
    float restingAngle = 0;
    /// The share of the way that is turned in a second.
    float force = 750;
    /// How hard it can turn while the monster holds itself up, and while it is being thrown about.
    float bracedTorque = Rigidbody2D::kUnlimited;
    float limpTorque = Rigidbody2D::kUnlimited;
    bool isLimp = false;

protected:
    void Awake() override { rb_ = node().Get<Rigidbody2D>(); }
    void Update() override {
        const float rotation = rb_->Rotation();
        const float turn = DeltaAngle(rotation, restingAngle) * Clamp01(force * Time::Delta());
        rb_->MoveRotation(rotation + turn, isLimp ? limpTorque : bracedTorque);
    }

private:
    Rigidbody2D* rb_ = nullptr;
};

}  // namespace wk
