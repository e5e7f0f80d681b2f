/*
 * Sweeps an arrow back and forth over a row of multipliers and reports the one it stands at.
 * OnEnable draws a random start and direction, then a routine steps from option to option. Index
 * and direction live in members, so they outlast a paused routine.
 */
#include "battle/pvp/result/MultipleCup.h"

#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace wk {

void OptionMultipleCupCompletePvp::Start() { numberMultipleText->SetText(Format("x{0}", numberMultiple)); }

void MultipleCup::OnEnable() {
    indexOption_ = Random::Index(optionMultipleCupCompletePvps);
    numberDirect_ = Random::Range(0, 2) != 0 ? -1 : 1;
    ResumeChangeOptionMultiple();
}

void MultipleCup::ResumeChangeOptionMultiple() {
    if (!sweep_.IsRunning()) sweep_ = StartRoutine(Sweep());
}

Routine MultipleCup::Sweep() {
    const int last = static_cast<int>(optionMultipleCupCompletePvps.size()) - 1;
    for (;;) {
        const OptionMultipleCupCompletePvp& option = *optionMultipleCupCompletePvps.at(indexOption_);
        arrowObject->SetWorldPosition({option.node().WorldPosition().x, arrowObject->WorldPosition().y});
        Call(callback_, option.numberMultiple);

        // The step comes before the wait, so a sweep resumed after a pause opens on the next
        // option. With four options and a start at 2 going right, the indices run 2, 3, 2, 1, 0,
        // 1.
        indexOption_ = std::clamp(indexOption_ + numberDirect_, 0, last);
        if (indexOption_ == 0) numberDirect_ = 1;
        if (indexOption_ == last) numberDirect_ = -1;
        co_await Seconds(secondNextOption);
    }
}

}  // namespace wk
