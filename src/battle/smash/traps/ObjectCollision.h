#pragma once

#include <functional>

#include "engine/physics/Collider2D.h"

namespace wk {

/// Passes on each collision that the collider of its node begins.
class ObjectCollision : public Component {
public:
    using CallbackCollision = std::function<void(const Collision2D&)>;

    /// Takes the place of the one before.
    void AddListenerCollision(CallbackCollision callback) { callbackCollision_ = std::move(callback); }

protected:
    void Awake() override {
        node().Get<Collider2D>()->onCollisionEnter.Add(this, [this](const Collision2D& collision) {
            if (callbackCollision_) callbackCollision_(collision);
        });
    }

private:
    CallbackCollision callbackCollision_;
};

}  // namespace wk
