#include "foundation/screen/FadeBlackUI.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/screen/StateCanvasGroup.h"

namespace wk {

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void FadeBlackUI::Show(Callback callShow, Callback callbackFinish, float durationCallShow, float durationCallFinish) {
    callbackFinish_ = std::move(callbackFinish);
    durationCallFinish_ = durationCallFinish;
    if (!node().IsActive()) bgSCG->SetState(false, 0);
    node().SetActive(true);
    bgSCG->SetState(true, kFadeSeconds);

    const auto switchOver = [this, callShow = std::move(callShow)] {
        Call(callShow);
        Hide();
    };
    Tweens::Delay(*this, durationCallShow, switchOver, TimeBase::Real);
}

void FadeBlackUI::Hide() {
    // The black goes first, so that the callback may start the next fade.
    const auto finish = [this] {
        node().SetActive(false);
        CallOnce(callbackFinish_);
    };
    Tweens::Delay(*this, durationCallFinish_, finish, TimeBase::Real);
}

}  // namespace wk
