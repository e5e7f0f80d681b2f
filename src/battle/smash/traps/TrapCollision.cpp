#include "battle/smash/traps/TrapCollision.h"

#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "foundation/util/EffectPooling.h"

namespace wk {

void TrapCollision::Start() { objectCollision->onCollisionEnter.Add(this, &TrapCollision::OnHit); }

void TrapCollision::OnHit(const Collision2D& collision) {
    const auto amount = ImpactDameage(collision.relativeVelocity, powerDameage, dameage);
    if (!amount || collision.other->node().tag != kRagdollTag) return;
    if (canPlaySound_.Pass()) {
        PlayImpactSounds();
        touchFXPooling->PlayAt(collision.point);
    }
    Smash().characterRagdoll->Dameage(*amount);
}

}  // namespace wk
