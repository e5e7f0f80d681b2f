/*
 * Checks every 0.1 seconds which stage lies under the monster's feet, and keeps the answer in
 * isMonsterOnStage for others to read between checks. The effect follows the stage's own full
 * mark.
 */
#include "dressup/album/EffectDancingOnStage.h"

#include "dressup/album/StageInLandAlbum.h"
#include "engine/scene/Node.h"

namespace wk {
namespace {

constexpr float kDetectPeriod = 0.1f;

}  // namespace

void EffectDancingOnStage::SetActive() { effectObject->SetActive(true); }

void EffectDancingOnStage::SetInActive() { effectObject->SetActive(false); }

void EffectDancingOnStage::OnEnable() {
    InvokeRepeating("DetectStage", kDetectPeriod, kDetectPeriod, [this] { DetectStage(); });
}

void EffectDancingOnStage::OnDisable() {
    CancelInvoke("DetectStage");
    // No check runs while disabled, so the last answer would otherwise linger.
    isMonsterOnStage = false;
    SetInActive();
}

void EffectDancingOnStage::DetectStage() {
    const StageInLandAlbum* stage = StageUnder(*colliderDetect);
    isMonsterOnStage = stage != nullptr;
    if (stage && stage->isMonstersFullStage) {
        SetActive();
    } else {
        SetInActive();
    }
}

}  // namespace wk
