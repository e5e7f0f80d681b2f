/*
 * Moves the percentage and the bar in two stretches with a hold between them. RunBar does the work
 * as a coroutine, beside another that animates the dots. ResumeLoad and CanHide merely clear flags
 * that RunBar waits on, first at the hold and then at 100.
 */
#include "foundation/loading/LoadingPanel.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/settings/LanguageCode.h"
#include "foundation/widgets/DottedText.h"

namespace wk {

namespace {

constexpr int kFull = 100;

}  // namespace

void LoadingPanel::Awake() {
    if (!Claim()) return;
    ApplyStoredLanguage();
    textLoading->SetTerm("Loading");
    ShowPercent(0);
}

void LoadingPanel::ShowLoading(float durationLoad, int percentWaitLoad, Callback callCanShow,
                               bool isPauseWhenShowTarget, Callback callEndLoading) {
    // With no time to fill there is no bar: `callEndLoading` is dropped and doesn't run.
    if (durationLoad == 0) {
        Call(callCanShow);
        return;
    }
    Show();
    callCanShow_ = std::move(callCanShow);
    callEndLoading_ = std::move(callEndLoading);
    // Overwrites the flag, so ResumeLoad counts only after this call.
    isPauseWhenShowTarget_ = isPauseWhenShowTarget;
    StartRoutine(RunBar(durationLoad, percentWaitLoad));
    StartRoutine(CycleDots(*textLoading, "Loading", delayNextTextLoading));
}

Routine LoadingPanel::RunBar(float durationLoad, int percentWaitLoad) {
    // For 3 s and 60 percent this is 1.8 s, which leaves 1.2 s for the second stretch.
    const float firstStretch = durationLoad * percentTimeTargetLoad / kFull;
    ShowPercent(0);
    co_await Count(0, percentWaitLoad, firstStretch);
    co_await Until([this] { return !isPauseWhenShowTarget_; });
    co_await Count(percentWaitLoad, kFull, durationLoad - firstStretch);
    CallOnce(callEndLoading_);
    // `callEndLoading_` has to lead to CanHide, or the full panel stays up.
    co_await Until([this] { return !isWaitCanHide_; });
    node().Parent()->Destroy();
}

Routine LoadingPanel::Count(int from, int to, float seconds) {
    const auto step = [this](float percent) {
        ShowPercent(static_cast<int>(std::lround(percent)));
        // Reached at every step of both stretches, but the callback runs at the first one only.
        CallOnce(callCanShow_);
    };
    const Tween count = Tweens::Value(*this, static_cast<float>(from), static_cast<float>(to), seconds, step).Linear();
    co_await count.Done();
}

void LoadingPanel::ShowPercent(int percent) {
    textValue->SetText(std::to_string(percent) + "%");
    imageProgress->fillAmount = static_cast<float>(percent) / kFull;
}

}  // namespace wk
