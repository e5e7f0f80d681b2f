#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class StateCanvasGroup;

/// The black fade around a switch of modes. It runs on real time.
class FadeBlackUI : public Component {
public:
    static constexpr float kUsualSwitchDelay = 0.21f;
    static constexpr float kUsualFinishDelay = 0.05f;

    StateCanvasGroup* bgSCG = nullptr;

    /// `callShow` runs under the black, `callbackFinish` as the black goes. A fade that starts while another is
    /// under way keeps the black up for both, and each runs its own callbacks.
    void Show(Callback callShow, Callback callbackFinish = {}, float durationCallShow = kUsualSwitchDelay,
              float durationCallFinish = kUsualFinishDelay);

private:
    /// The second half of `Show`, after its switch.
    void Hide(Callback callbackFinish, float durationCallFinish);

    /// The fades whose black has not yet gone.
    int fadesUnderWay_ = 0;
};

}  // namespace wk
