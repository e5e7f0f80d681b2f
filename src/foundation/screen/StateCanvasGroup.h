#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wk {

/// Shows or hides its node by opacity, and lets it take taps only while shown.
class StateCanvasGroup : public Component {
public:
    bool hasFade = true;
    /// The hidden opacity of `SetStateWithFadeDefault`.
    float fadeDisable = 0.4f;
    Ease easeFade = Ease::Linear;
    TimeBase updateMode = TimeBase::Real;

    /// Hides to the opacity that the last of the two variants set, 0 before any.
    void SetState(bool isEnable, float durationFade);
    void SetStateWithFadeDefault(bool isEnable, float durationFade);
    void SetStateWithFadeDisable(bool isEnable, float durationFade, float hiddenAlpha);

    bool IsState() const;

private:
    bool isState_ = false;
    bool isUsed_ = false;
    Vec2 scaleStart_;
    float fadeDisableSet_ = 0;
    Tween fade_;
};

}  // namespace wk
