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

    /// `callShow` runs under the black, `callbackFinish` as the black goes.
    void Show(Callback callShow, Callback callbackFinish = {}, float durationCallShow = kUsualSwitchDelay,
              float durationCallFinish = kUsualFinishDelay);
    /// The second half of `Show`.
    void Hide();

private:
    Callback callbackFinish_;
    float durationCallFinish_ = kUsualSwitchDelay;
};

}  // namespace wk
