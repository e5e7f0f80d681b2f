/*
 * Fires a beam at the ragdoll while the pilot is held. StartDrag plays the entrance, whose
 * completion turns the laser on, and EndDrag or disabling turns it off and plays the return.
 * LateUpdate keeps the facing and the beam's end right for each drawn frame, while FixedUpdate
 * aims again and deals the damage.
 */
#include "battle/smash/traps/GManControll.h"

#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

/// Further than any wall.
constexpr float kBeamRange = 100;
/// The part of the push that goes towards the middle of the arena's height.
constexpr float kVerticalPush = 0.5f;

}  // namespace

void GManControll::StartDrag() {
    isDragging_ = true;
    skeletonAnimation->SetAnimation("XuatHien", false).onComplete.Add(this, [this] { SetLaser(true); });
    skeletonAnimation->AddAnimation("Attack_Loop", true);
}

void GManControll::EndDrag() {
    // The exchange makes a second call do nothing, so the return animation is not restarted.
    if (std::exchange(isDragging_, false)) Withdraw();
}

void GManControll::Withdraw() {
    SetLaser(false);
    skeletonAnimation->SetAnimation("TroLai", false);
    skeletonAnimation->AddAnimation("Idle", true);
}

void GManControll::OnDisable() {
    EndDrag();
    // EndDrag at most pauses the noise; Stop also lets go of the player, so the next hold starts a
    // new one.
    laserAP_.Stop();
}

void GManControll::SetLaser(bool isOn) {
    canShootLaser_ = isOn;
    for (Node* part : laserRefObjects) part->SetActive(isOn);
    if (isOn) {
        // Places the beam's end at once, without waiting for the next LateUpdate.
        Aim();
        laserAP_.Play(Clips().laserAudioClip);
    } else {
        laserAP_.Pause();
    }
}

void GManControll::LateUpdate() {
    if (!isDragging_) return;
    const bool looksLeft = node().WorldPosition().x >= Smash().characterRagdoll->node().WorldPosition().x;
    skeletonAnimation->node().scale.x = looksLeft ? 1 : -1;
    if (canShootLaser_) Aim();
}

bool GManControll::Aim() {
    const Vec2 start = pointStartLaser->WorldPosition();
    const auto hit = Physics2D::Linecast(start, start + Direction() * kBeamRange, contactFilter);
    // With nothing in range, the end falls back to the start and the beam has no length.
    targetObject->SetWorldPosition(hit ? hit->point : start);
    return hit && hit->collider->node().tag == kRagdollTag;
}

void GManControll::FixedUpdate() {
    // Counted in physics steps, so that the beam hurts once a step however the frames fall.
    secondsSinceAttack_ += Time::kFixedStep;
    if (secondsSinceAttack_ >= kSecondsBetweenHits) SetCanAttack();
    // canAttack is tested last, so it is spent only when the beam is really on the ragdoll.
    if (!canShootLaser_ || !Aim() || !std::exchange(canAttack, false)) return;
    secondsSinceAttack_ = 0;
    CharacterRagdoll& ragdoll = *Smash().characterRagdoll;
    // The vertical part points towards y = 0: a pilot at y = 2 pushes with -0.5, one at y = -2
    // with 0.5.
    const Vec2 push{Direction().x, node().WorldPosition().y >= 0 ? -kVerticalPush : kVerticalPush};
    ragdoll.Dameage(dameage);
    ragdoll.AddForceDameage(push * powerForceToCharacter, targetObject->WorldPosition());
    if (!std::exchange(canPlaySound, false)) return;
    Tweens::Delay(*this, kSecondsBetweenHitSounds, [this] { SetCanPlaySound(); });
    PlayTouchSound();
}

}  // namespace wk
