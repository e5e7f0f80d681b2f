/*
 * Fades in and punches the dot's image, and can put it back to unlit at once.
 */
#include "talking/hitmouse/DotMousePassUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace wk {

void DotMousePassUI::Show() {
    constexpr float kSeconds = 0.2f;
    constexpr float kPunch = 0.5f;
    SetDefault();
    Sequence lightUp(*this);
    lightUp.Append(Tweens::Fade(*dotActiveImage, 1, kSeconds).Linear())
        .Join(Tweens::PunchScale(dotActiveImage->node(), kPunch, kSeconds));
    lightUp.Real().SetId(Tweens::IdOf(*this, "Show"));
}

void DotMousePassUI::SetDefault() {
    // Killed before the reset, or a running animation would write over it. The id must match the
    // one given in Show.
    Tweens::Kill(Tweens::IdOf(*this, "Show"));
    dotActiveImage->color = kWhite.WithAlpha(0);
    dotActiveImage->node().SetScale(1);
}

}  // namespace wk
