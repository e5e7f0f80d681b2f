#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class SkeletonAnimation;

/// Drives the loading scene: the title, the wait for the remote values, the game scene and the splash ad.
class LoadToGamePlay : public Component {
public:
    Node* enviromentsObject = nullptr;
    float durationLoad = 3;
    Node* titleObject = nullptr;
    /// All that fades in once the title has landed.
    Node* animAndLoadingCG = nullptr;
    SkeletonAnimation* androidTitleLoadingSG = nullptr;

    /// The bar is full.
    void CallbackResumeLoad();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine PlayTitle();
    Routine Load();

    Vec2 posStartTitle_;
    bool hasBarMoved_ = false;
};

}  // namespace wk
