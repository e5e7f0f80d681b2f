#pragma once

#include <vector>

#include "battle/smash/ragdoll/SaveDataChildTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace wk {

class Balance;
class EffectPooling;
class HealthProcesing;
class ParticleSystem;
class SkeletonAnimation;

/// The monster as a physics toy. Its node carries the main body, collider and balance; the first child holds the limbs.
class CharacterRagdoll : public Component {
public:
    HealthProcesing* healthProcesing = nullptr;
    int dameage = 0;
    /// The speed from which an impact hurts.
    int powerDameage = 10;
    float powerForceUltimate = 0;
    Collider2D* collider2DMain = nullptr;
    LayerMask groundLayer = kAllLayers;
    /// Stands at the ragdoll's centre.
    ParticleSystem* smokeFX = nullptr;
    ParticleSystem* dustFX = nullptr;
    EffectPooling* touchFXPooling = nullptr;
    /// Hidden for a body that brings arms of its own.
    std::vector<Node*> armsAll;

    bool isDragging = false;
    /// Standing, or getting up.
    bool isStandUp = true;
    bool isUltimateShowing = false;

    /// Readies it for a new play; does nothing before its first frame.
    void Reload();
    void StartDrag();
    void EndDrag() { isDragging = false; }
    void StandUp();

    void Dameage(int amount);
    void AddForceDameage(Vec2 force, Vec2 pos);
    void Dead();
    /// Sends it bouncing from wall to wall until it is knocked out.
    void UltimateShow();

    Node& GetPointCenter() const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void SetJoined(bool isJoined);
    void Halt();
    void SetSolid(bool isSolid);
    void ChooseArms();
    bool IsNearGround() const;
    void FinishStandUp();
    void OnImpact(const Collision2D& collision);
    void ShowImpact(const Collision2D& collision);
    void PassThreshold();
    void Push(Vec2 direction);

    Rigidbody2D* rb2DMain_ = nullptr;
    Balance* balanceMain_ = nullptr;
    SkeletonAnimation* skeletonAnimation_ = nullptr;
    std::vector<Balance*> balancesList_;
    SaveDataChildTransform rootSave_;
    std::vector<SaveDataChildTransform> childBoneSaveList_;
    /// The wait before a fallen monster is itself again.
    Tween standUpping_;
    bool isInitStarted_ = false;
    bool isDirtyShowed_ = false;
    bool isBloodShowed_ = false;
    bool isAskUltimateShowed_ = false;
    Vec2 inDirectionUltimate_;
    float secondsSincePush_ = 0;
};

}  // namespace wk
