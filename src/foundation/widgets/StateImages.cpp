/*
 * Tints a group of images for an on or off state, either at once or through a tween.
 */
#include "foundation/widgets/StateImages.h"

#include "engine/gfx/Graphic.h"
#include "engine/tween/Tween.h"

namespace wk {

void StateImages::SetStateWithColorDefault(bool isEnable, float durationColor) {
    // White is the neutral tint, under which an image keeps its own colours.
    const Color tint = isEnable ? kWhite : Color{fadeDisable, fadeDisable, fadeDisable};
    for (Graphic* image : images) {
        if (hasFade) {
            Tweens::Complete(*image);
            Tweens::Tint(*image, tint, durationColor).SetEase(easeFade).SetTime(updateMode);
        } else {
            image->color = tint;
        }
    }
    // Set at once, even while the fades still run.
    isState = isEnable;
}

}  // namespace wk
