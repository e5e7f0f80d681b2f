/*
 * Runs the monster through a smash: contacts cost health, a fallen body waits on the ground and
 * then gets its saved limb poses back, and at zero health it comes apart. Start gathers the parts,
 * saves the poses and ends in Reload, which also readies later plays. FixedUpdate chooses between
 * limp and braced, while impacts and traps both feed Dameage, which handles the health thresholds.
 * The isDead flag shared through SmashManager stops drags, impacts and damage once the monster is
 * knocked out.
 */
#include "battle/smash/ragdoll/CharacterRagdoll.h"

#include <array>

#include "battle/smash/AskSmashPopup.h"
#include "battle/smash/GoldDropInSmashController.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/SmashUI.h"
#include "battle/smash/ragdoll/Balance.h"
#include "battle/smash/ragdoll/BoneStateWithSkin.h"
#include "battle/smash/ragdoll/HealthProcesing.h"
#include "battle/smash/ragdoll/IgnoreCollisions.h"
#include "engine/physics/BodyDrag.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/EffectPooling.h"

namespace wk {
namespace {

constexpr Vec2 kStartPosition{0, 0.3f};
constexpr float kProbeDepth = 0.5f;
/// A line that starts inside the floor would miss it.
constexpr float kProbeLift = 0.1f;
constexpr float kStandUpSeconds = 1;
constexpr float kLongestUltimateRest = 1;
constexpr int kUltimateDameageFactor = 2;
constexpr int kHitsPerCoin = 6;

// Shares of the full health.
constexpr float kDirtyFrom = 0.85f;
constexpr float kBloodFrom = 0.4f;
constexpr float kAskFrom = 0.3f;
// With a full health of 100, the first bump appears at 90 or less and the second at 55 or less.
constexpr std::array kBumpsFrom{0.9f, 0.55f};

}  // namespace

void CharacterRagdoll::Start() {
    isInitStarted_ = true;
    rb2DMain_ = node().Get<Rigidbody2D>();
    balanceMain_ = node().Get<Balance>();
    skeletonAnimation_ = node().GetInChildren<SkeletonAnimation>();
    balancesList_ = node().GetAllInChildren<Balance>();
    // Balances that the scene has switched off are dropped here, or SetJoined(true) would switch
    // them on.
    std::erase_if(balancesList_, [](const Balance* balance) { return !balance->IsEnabled(); });

    rootSave_.Save(node());
    for (Rigidbody2D* limb : node().Child(0).GetAllInChildren<Rigidbody2D>()) {
        childBoneSaveList_.emplace_back().Save(limb->node());
    }
    for (BodyDrag* grip : node().GetAllInChildren<BodyDrag>()) {
        grip->onSelect.Add(this, &CharacterRagdoll::StartDrag);
        grip->onDeselect.Add(this, &CharacterRagdoll::EndDrag);
    }
    collider2DMain->onCollisionEnter.Add(this, &CharacterRagdoll::OnImpact);
    Reload();
}

// This can run before Start, when rootSave_ has no node to restore yet, hence the check.
void CharacterRagdoll::OnDisable() {
    if (!isInitStarted_) return;
    standUpping_.Kill();
    rootSave_.SetReload();
    for (const SaveDataChildTransform& limb : childBoneSaveList_) limb.SetReload();
}

void CharacterRagdoll::Reload() {
    if (!isInitStarted_) return;
    skeletonAnimation_->node().SetActive(true);
    skeletonAnimation_->isVisible = true;
    healthProcesing->Reload();
    node().Get<IgnoreCollisions>()->IgnoreColliders();
    node().SetWorldPosition(kStartPosition);
    SetSolid(true);
    SetJoined(true);
    // Speed left over from the last play would otherwise carry the monster off its start position.
    Halt();
    ChooseArms();

    standUpping_.Kill();
    Smash().isDead = false;
    isStandUp = true;
    isDragging = isUltimateShowing = false;
    isDirtyShowed_ = isBloodShowed_ = isAskUltimateShowed_ = false;
}

// Joints and balances switch together, since a limb without its joint must not go on turning
// itself towards its resting angle.
void CharacterRagdoll::SetJoined(bool isJoined) {
    for (HingeJoint2D* joint : node().GetAllInChildren<HingeJoint2D>()) joint->SetEnabled(isJoined);
    for (Balance* balance : balancesList_) balance->SetEnabled(isJoined);
}

void CharacterRagdoll::Halt() {
    for (Rigidbody2D* body : node().GetAllInChildren<Rigidbody2D>()) body->Stop();
}

void CharacterRagdoll::SetSolid(bool isSolid) {
    for (Collider2D* collider : node().GetAllInChildren<Collider2D>()) collider->SetTrigger(!isSolid);
}

// A single part that matches the skin is enough to hide the shared arms. The |= does not
// short-circuit, so ReloadShowBone still updates the remaining parts after a match.
void CharacterRagdoll::ChooseArms() {
    bool hasOwnArms = false;
    for (BoneStateWithSkin* part : node().GetAllInChildren<BoneStateWithSkin>()) hasOwnArms |= part->ReloadShowBone();
    for (Node* arms : armsAll) arms->SetActive(!hasOwnArms);
}

// Clearing isStandUp makes the balances limp and lets FixedUpdate start a new rise once the
// monster is released near the ground.
void CharacterRagdoll::StartDrag() {
    if (Smash().isDead) return;
    standUpping_.Kill();
    SetJoined(true);
    isDragging = true;
    isStandUp = false;
}

void CharacterRagdoll::FixedUpdate() {
    if (Smash().isDead) return;
    const bool isNearGround = IsNearGround();
    if (!isDragging && !isStandUp && isNearGround) {
        // Set before the wait is over, so that this branch runs once for each landing; otherwise
        // every step would restart the delay and it would never end.
        isStandUp = true;
        StandUp();
    }
    // Leaving the ground during the wait cancels it, so the limbs do not snap into place in
    // mid-air. The next landing starts a full wait again.
    if (standUpping_.IsActive() && !isNearGround) {
        isStandUp = false;
        standUpping_.Kill();
    }
    for (Balance* balance : balancesList_) balance->isLimp = !isStandUp || isUltimateShowing;

    // Touch is off by now, so a monster that came to rest would lie there for good.
    secondsSincePush_ += Time::kFixedStep;
    if (isUltimateShowing && secondsSincePush_ >= kLongestUltimateRest) Push(RandomVector2());
}

bool CharacterRagdoll::IsNearGround() const {
    // The probe starts 0.1 above the collider's lower edge and ends 0.5 below it: with the edge at
    // y = 1, it runs from 1.1 to 0.5.
    const Vec2 bottom = collider2DMain->Bounds().At({0.5f, 0});
    return Physics2D::Linecast(bottom + Vec2{0, kProbeLift}, bottom - Vec2{0, kProbeDepth}, groundLayer).has_value();
}

void CharacterRagdoll::StandUp() {
    standUpping_.Kill();
    standUpping_ = Tweens::Delay(*this, kStandUpSeconds, [this] { FinishStandUp(); });
}

// Restores the limbs' local poses but not the root's, so the monster gets up where it lies and not
// at its start position.
void CharacterRagdoll::FinishStandUp() {
    for (const SaveDataChildTransform& limb : childBoneSaveList_) limb.SetReload();
    smokeFX->Play();
    balanceMain_->SetEnabled(true);
}

void CharacterRagdoll::OnImpact(const Collision2D& collision) {
    const std::string& tag = collision.other->node().tag;
    if (Smash().isDead || (tag != kGroundTag && tag != kBoxTag)) return;
    // During the ultimate, a touch of ground or box counts at any speed and costs double: a
    // dameage of 5 takes 10. Otherwise ImpactDameage decides from the speed, and an empty result
    // means that the contact does nothing.
    if (isUltimateShowing) {
        Push(UltimateBounce(inDirectionUltimate_, collider2DMain->Bounds().Centre(), collision.point));
        ShowImpact(collision);
        Dameage(kUltimateDameageFactor * dameage);
    } else if (const auto amount = ImpactDameage(collision.relativeVelocity, powerDameage, dameage)) {
        ShowImpact(collision);
        Dameage(*amount);
    }
}

void CharacterRagdoll::ShowImpact(const Collision2D& collision) {
    PlayImpactSounds();
    if (collision.other->node().tag == kGroundTag) {
        dustFX->node().SetWorldPosition(collision.point);
        dustFX->Play();
    }
    touchFXPooling->PlayAt(collision.point);
}

void CharacterRagdoll::Dameage(int amount) {
    SmashManager& smash = Smash();
    if (smash.isDead) return;
    // The coin is drawn before the health is reduced, so the blow that knocks the monster out can
    // drop one too.
    if (Random::Range(0, kHitsPerCoin) == 0) {
        smash.goldDropInSmashController->SpawnGoldDrop(GetPointCenter().WorldPosition());
    }
    Vibration::Vibrate();
    healthProcesing->Dameage(amount);
    PassThreshold();
    for (std::size_t bump = 0; bump < kBumpsFrom.size(); ++bump) {
        if (healthProcesing->IsDownTo(kBumpsFrom[bump])) smash.uDauObjects.at(bump)->SetActive(true);
    }
}

// One at a time: a hit that crosses several leaves the others to the next hits.
void CharacterRagdoll::PassThreshold() {
    SmashManager& smash = Smash();
    const auto passes = [this](float share, bool& isPassed) {
        // The flag is set only once the share is reached, because && leaves the exchange out until
        // then. From 100 of 100 down to 25, this hit brings the dirt, the next one the blood and
        // the third the popup.
        return healthProcesing->IsDownTo(share) && !std::exchange(isPassed, true);
    };
    // Zero is tested first, so a knockout skips thresholds that have not been shown yet. isDead is
    // set before Dead runs, so any further call to Dameage returns at once.
    if (healthProcesing->health == 0) {
        smash.isDead = true;
        Dead();
        smash.HideAllTrap();
    } else if (passes(kDirtyFrom, isDirtyShowed_)) {
        smash.SetMaterialOfCharacterDirty();
    } else if (passes(kBloodFrom, isBloodShowed_)) {
        smash.SetMaterialOfCharacterBlood();
    } else if (passes(kAskFrom, isAskUltimateShowed_)) {
        smash.askSmashPopup->Show();
    }
}

void CharacterRagdoll::AddForceDameage(Vec2 force, Vec2 pos) {
    if (!Smash().isDead) rb2DMain_->AddForceAtPosition(force, pos);
}

// Turning the colliders into triggers and switching off the joints lets the parts separate and
// fall without bumping into anything. The flag is cleared so that the ultimate's pushes end here.
void CharacterRagdoll::Dead() {
    isUltimateShowing = false;
    standUpping_.Kill();
    SetSolid(false);
    SetJoined(false);
    skeletonAnimation_->node().SetActive(false);
    smokeFX->Play();
    Smash().ShowComplete();
}

// The ultimate has no timer of its own: it goes on until Dead or Reload clears the flag.
void CharacterRagdoll::UltimateShow() {
    isUltimateShowing = true;
    Smash().smashUI->SetDisableAllItem();
    Push(RandomVector2());
}

void CharacterRagdoll::Push(Vec2 direction) {
    // Kept for OnImpact, which works out the next bounce from the direction of the current flight.
    inDirectionUltimate_ = direction;
    secondsSincePush_ = 0;
    // Each push starts from rest, or they would add up until the monster is a blur.
    Halt();
    rb2DMain_->AddForce(direction * powerForceUltimate);
}

Node& CharacterRagdoll::GetPointCenter() const { return smokeFX->node(); }

}  // namespace wk
