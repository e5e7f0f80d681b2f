#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

namespace wk {

/// Shows or hides some slots of a skeleton, in the world or in the interface.
class SlotStateSkeleton : public Component {
public:
    SkeletonAnimation* skeletonAnimation = nullptr;
    /// Names that the skeleton lacks are skipped.
    std::vector<std::string> slotsUpdateState;
    bool isOn = false;

    void SetState(bool isState) {
        isOn = isState;
        for (const std::string& slot : slotsUpdateState)
            skeletonAnimation->SetSlotColor(slot, kWhite.WithAlpha(isOn ? 1 : 0));
    }
};

}  // namespace wk
