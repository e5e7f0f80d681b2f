#pragma once

#include "engine/anim/ParticleSystem.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class EffectPooling : public GenericObjectPool<ParticleSystem> {
public:
    static constexpr float kSecondsInUse = 4;

    /// Plays an effect at a place in the world; it comes back by itself.
    ParticleSystem& PlayAt(Vec2 world) {
        ParticleSystem& effect = GetObjectInPooling(kSecondsInUse);
        effect.node().SetWorldPosition(world);
        effect.Clear();
        effect.Play();
        return effect;
    }
};

}  // namespace wk
