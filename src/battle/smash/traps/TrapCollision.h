#pragma once

#include "battle/smash/traps/TrapSounds.h"
#include "engine/scene/Component.h"

namespace wk {

class EffectPooling;
class ObjectCollision;
struct Collision2D;

/// A trap that hurts by hitting the ragdoll fast enough.
class TrapCollision : public Component {
public:
    int dameage = 20;
    int powerDameage = 10;
    EffectPooling* touchFXPooling = nullptr;
    /// On the part that hits.
    ObjectCollision* objectCollision = nullptr;
    /// Off for a moment after each yelp, so that a flurry of contacts makes one.
    bool canPlaySound = true;

    void SetCanPlaySound() { canPlaySound = true; }

protected:
    void Start() override;

private:
    void OnHit(const Collision2D& collision);
};

}  // namespace wk
