#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wk {

class EffectPooling;
class GameobjectPooling;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;

enum class StateMainMonsterBattlePvp { None, Idle, Rocket, Thor };

/// A side's big monster. The user's carries out skills and boosters; the rival's only idles and cheers.
class MainMonsterInBattlePvp : public Component {
public:
    SkeletonAnimation* skeletonAnimation = nullptr;
    GameobjectPooling* boomPooling = nullptr;
    GameobjectPooling* rocketPooling = nullptr;
    EffectPooling* boomExplosionFXPooling = nullptr;
    EffectPooling* rocketExplosionFXPooling = nullptr;
    Node* boomSpawnObject = nullptr;
    Node* rocketSpawnObject = nullptr;
    std::vector<Node*> boomPosPaths;
    std::vector<Node*> rocketPosPaths;
    ParticleSystem* lightingFX = nullptr;
    ParticleSystem* lightingOnHandFX = nullptr;

    StateMainMonsterBattlePvp stateMainMonster = StateMainMonsterBattlePvp::None;
    /// Busy with a skill or a booster.
    bool isAttacking = false;

    /// Changes its idling every few seconds. It never cuts a skill short.
    void SetIdleMainMonster();
    void CancleInvokeIdle();
    /// To the height of `point`, a sibling, at `speed` world units a second.
    void WalkTo(const Node& point, float speed);
    void Cheer();

    // Each is ignored while it is busy. `callback` deals the damage.
    void UserSkillBomAttack(Callback callback);
    void UserBoosterRocketAttack(Callback callback);
    void UserBoosterThorAttack(Callback callback);

protected:
    void OnEnable() override { stateMainMonster = StateMainMonsterBattlePvp::Idle; }
    void OnDisable() override;

private:
    TrackEntry& Perform(std::string_view animation);
    void ThrowBomb(const Callback& callback);
    void FireRocket(const Callback& callback);
    Routine Strike(Callback callback);
};

}  // namespace wk
