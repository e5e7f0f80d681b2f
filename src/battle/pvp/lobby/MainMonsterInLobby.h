#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wk {

class DameHitPvpUIPooling;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;

struct ObjectRocket {
    /// The waypoints of one flight.
    std::vector<Node*> objectRocketArray;
};

/// The main monster, showing off the two boosters for as long as it is shown.
class MainMonsterInLobby : public Component {
public:
    SkeletonAnimation* skeletonGraphic = nullptr;
    Node* rocketObject = nullptr;
    ParticleSystem* rocketExplosionFX = nullptr;
    Node* posSpawnRocket = nullptr;
    std::vector<ObjectRocket> ObjectRocketList;
    ParticleSystem* lightningOnHandFX = nullptr;
    ParticleSystem* lightningFX = nullptr;
    DameHitPvpUIPooling* dameHitPvpUIPooling = nullptr;
    Node* pointShowDame = nullptr;

    void SetIdleMainMonster();

protected:
    void OnEnable() override { StartRoutine(UseBoosterIEnum()); }
    void OnDisable() override;

private:
    Routine UseBoosterIEnum();
    Routine ShowLightning();
    Routine ShowLightningDame();
    Routine ShowRocket();
    TrackEntry& Perform(std::string_view animation);
    void ShowDame(int dame);

    bool hasFired_ = false;
};

}  // namespace wk
