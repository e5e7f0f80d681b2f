#pragma once

#include <vector>

#include "battle/smash/traps/TrapSounds.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace wk {

class SkeletonAnimation;

/// The little saucer pilot, who fires a laser for as long as he is held.
class GManControll : public Component {
public:
    int dameage = 0;
    float powerForceToCharacter = 0;
    /// Looks left unless its node is mirrored.
    SkeletonAnimation* skeletonAnimation = nullptr;
    /// The beam leaves along this node's x axis.
    Node* pointStartLaser = nullptr;
    /// Moved to where the beam ends.
    Node* targetObject = nullptr;
    LayerMask contactFilter = kAllLayers;
    std::vector<Node*> laserRefObjects;
    // Each is off for a moment after its use, so that the beam hurts and yelps at a steady pace.
    bool canAttack = true;
    bool canPlaySound = true;

    void StartDrag();
    void EndDrag();
    void SetCanAttack() { canAttack = true; }
    void SetCanPlaySound() { canPlaySound = true; }
    bool IsShooting() const { return canShootLaser_; }

protected:
    void OnEnable() override { Withdraw(); }
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void Withdraw();
    void SetLaser(bool isOn);
    /// Moves the beam's end, and says whether that is on the ragdoll.
    bool Aim();
    Vec2 Direction() const { return Normalized(pointStartLaser->ToWorld().x); }

    static constexpr float kSecondsBetweenHits = 0.02f;

    TrapLoop laserAP_;
    float secondsSinceAttack_ = 0;
    bool isDragging_ = false;
    bool canShootLaser_ = false;
};

}  // namespace wk
