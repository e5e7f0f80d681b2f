/*
 * An endless routine for waiting labels, which translates its term once, at the start.
 */
#include "foundation/widgets/DottedText.h"

#include "engine/store/Localization.h"
#include "engine/ui/Text.h"

namespace wk {

// The term is taken by value because the routine outlives the call; the label must outlast the
// routine.
Routine CycleDots(Text& label, std::string term, float secondsPerStep) {
    constexpr std::size_t kSteps = 4;
    const std::string text = Localization::Translate(term);
    for (std::size_t dots = 0;; dots = (dots + 1) % kSteps) {
        label.SetText(text + std::string(dots, '.'));
        co_await RealSeconds(secondsPerStep);
    }
}

}  // namespace wk
