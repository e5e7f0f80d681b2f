/*
 * Shows or hides a node by setting its input flag at once and its opacity either at once or by a
 * tween. Both variants choose the hidden opacity first and then go through `SetState`.
 */
#include "foundation/screen/StateCanvasGroup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

namespace wk {

void StateCanvasGroup::SetState(bool isEnable, float durationFade) {
    // Taken on the first call only, before the animator is switched, because hiding puts the node
    // back to this scale.
    if (!std::exchange(isUsed_, true)) scaleStart_ = node().scale;
    isState_ = isEnable;
    node().takesInput = isEnable;

    // An earlier fade must end before a new opacity is set, or it would go on writing its own.
    fade_.Complete();
    const float alpha = isEnable ? 1 : fadeDisableSet_;
    if (hasFade && durationFade > 0) {
        fade_ = Tweens::Fade(node(), alpha, durationFade).SetEase(easeFade).SetTime(updateMode);
    } else {
        node().alpha = alpha;
    }

    if (auto* animator = node().Get<Animator>()) {
        animator->SetEnabled(isEnable);
        if (!isEnable) node().scale = scaleStart_;
    }
}

void StateCanvasGroup::SetStateWithFadeDefault(bool isEnable, float durationFade) {
    SetStateWithFadeDisable(isEnable, durationFade, fadeDisable);
}

void StateCanvasGroup::SetStateWithFadeDisable(bool isEnable, float durationFade, float hiddenAlpha) {
    fadeDisableSet_ = hiddenAlpha;
    SetState(isEnable, durationFade);
}

bool StateCanvasGroup::IsState() const { return isUsed_ ? isState_ : node().alpha == 1; }

}  // namespace wk
