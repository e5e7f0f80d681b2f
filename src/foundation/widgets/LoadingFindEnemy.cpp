/*
 * Stages a search with a fade, two text routines and a delayed `Hide`. `Show` restarts all of
 * them, and `Hide` stops them before it reports back, whether the delay or a caller ends the
 * search.
 */
#include "foundation/widgets/LoadingFindEnemy.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/widgets/DottedText.h"

namespace wk {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShortestSearch = 3;
constexpr float kLongestSearch = 6;
constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 0.15f;

}  // namespace

void LoadingFindEnemy::Show(Callback callbackFinded) {
    // A second `Show` during a search replaces the first callback, which is then not called.
    callbackFinded_ = std::move(callbackFinded);
    numberCountUpText->SetText("");
    loadingFindEnemyState->SetState(true, kFadeSeconds);
    StopAllRoutines();
    StartRoutine(CycleDots(*matchingText, "MatchingOpponent", timeNextTextLoading));
    StartRoutine(CountUp());
    // Otherwise the delay of an earlier search could end this one too soon.
    search_.Kill();
    search_ = Tweens::Delay(*this, kFadeSeconds + Random::Range(kShortestSearch, kLongestSearch), [this] { Hide(); });
}

void LoadingFindEnemy::Hide() {
    search_.Kill();
    loadingFindEnemyState->SetState(false, 0);
    StopAllRoutines();
    // Comes last, so that a `Show` made from the callback is not undone by the lines above.
    CallOnce(callbackFinded_);
}

Routine LoadingFindEnemy::CountUp() {
    // Matches the fade that is added to the delay in `Show`, so counting starts with the search
    // proper.
    co_await RealSeconds(kFadeSeconds);
    for (int seconds = 0;; ++seconds) {
        numberCountUpText->SetText(std::to_string(seconds));
        if (seconds > 0) Tweens::PunchScale(numberCountUpText->node(), kPunch, kPunchSeconds).Real();
        co_await RealSeconds(1);
    }
}

}  // namespace wk
