#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// Finds the stage under a monster on the map, and shows the dance effect while that stage is full.
class EffectDancingOnStage : public Component {
public:
    Node* effectObject = nullptr;
    Node* colliderDetect = nullptr;

    bool isMonsterOnStage = false;

    void SetActive();
    void SetInActive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DetectStage();
};

}  // namespace wk
