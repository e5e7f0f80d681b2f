/*
 * Fades a black layer in, runs one callback under it, then removes the layer and runs another.
 * `Show` schedules the switch, which goes on to `Hide`; a count shared by overlapping fades
 * decides when the node goes.
 */
#include "foundation/screen/FadeBlackUI.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/screen/StateCanvasGroup.h"

namespace wk {

namespace {

// Just under `kUsualSwitchDelay`, so by default the black is full before the switch runs.
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FadeBlackUI::Show(Callback callShow, Callback callbackFinish, float durationCallShow, float durationCallFinish) {
    // The last fade left the layer opaque, so without this reset the black would appear at once.
    if (!node().IsActive()) bgSCG->SetState(false, 0);
    node().SetActive(true);
    bgSCG->SetState(true, kFadeSeconds);
    ++fadesUnderWay_;

    const auto switchOver = [this, callShow = std::move(callShow), callbackFinish = std::move(callbackFinish),
                             durationCallFinish] {
        Call(callShow);
        Hide(callbackFinish, durationCallFinish);
    };
    Tweens::Delay(*this, durationCallShow, switchOver, TimeBase::Real);
}

void FadeBlackUI::Hide(Callback callbackFinish, float durationCallFinish) {
    // The black goes first, so that the callback may start the next fade.
    const auto finish = [this, callbackFinish = std::move(callbackFinish)] {
        if (--fadesUnderWay_ == 0) node().SetActive(false);
        Call(callbackFinish);
    };
    Tweens::Delay(*this, durationCallFinish, finish, TimeBase::Real);
}

}  // namespace wk
