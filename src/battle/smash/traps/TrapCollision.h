#pragma once

#include "battle/smash/traps/TrapSounds.h"
#include "engine/physics/Collider2D.h"

namespace wk {

class EffectPooling;

/// A trap that hurts by hitting the ragdoll fast enough.
class TrapCollision : public Component {
public:
    int dameage = 20;
    int powerDameage = 10;
    EffectPooling* touchFXPooling = nullptr;
    /// The part that hits.
    Collider2D* objectCollision = nullptr;

protected:
    void Start() override;

private:
    void OnHit(const Collision2D& collision);

    Throttle canPlaySound_{kSecondsBetweenHitSounds};
};

}  // namespace wk
