/*
 * Turns contacts of the trap's hitting part into damage to the ragdoll. Start hands OnHit to the
 * ObjectCollision, which calls it for each new contact, and OnHit drops those that are too slow or
 * touch something else.
 */
#include "battle/smash/traps/TrapCollision.h"

#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "battle/smash/traps/ObjectCollision.h"
#include "engine/tween/Tween.h"
#include "foundation/util/EffectPooling.h"

namespace wk {

void TrapCollision::Start() {
    objectCollision->AddListenerCollision([this](const Collision2D& collision) { OnHit(collision); });
}

void TrapCollision::OnHit(const Collision2D& collision) {
    const auto amount = ImpactDameage(collision.relativeVelocity, powerDameage, dameage);
    if (!amount || collision.other->node().tag != kRagdollTag) return;
    // Only the sound and the effect are held back by the pause; the damage below counts for every
    // hit.
    if (std::exchange(canPlaySound, false)) {
        PlayImpactSounds();
        Tweens::Delay(*this, kSecondsBetweenHitSounds, [this] { SetCanPlaySound(); });
        touchFXPooling->PlayAt(collision.point);
    }
    Smash().characterRagdoll->Dameage(*amount);
}

}  // namespace wk
