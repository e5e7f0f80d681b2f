/*
 * Colours the whole skeleton first, then gives the listed slots their own colours, which do not
 * depend on the argument.
 */
#include "dressup/album/SkeletonColorCustom.h"

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace wk {

void SkeletonColorCustom::SetColor(Color skeletonColor) {
    SkeletonAnimation& skeleton = *node().Get<SkeletonAnimation>();
    skeleton.color = skeletonColor;
    for (const SlotSettings& setting : slotSettings) skeleton.SetSlotColor(setting.slot, setting.color);
}

}  // namespace wk
