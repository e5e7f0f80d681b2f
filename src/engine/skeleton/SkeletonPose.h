#pragma once

#include <optional>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace wk {

/// Where each bone stands on its parent and what each slot shows, at one moment.
struct SkeletonPose {
    struct Slot {
        std::size_t picture = 0;
        /// Set while an animation has a track for it.
        std::optional<float> alpha;
    };

    std::vector<Placement> bones;
    std::vector<Slot> slots;

    void SetToSetup(const SkeletonData& data, const SkeletonData::Skin& skin);
    /// Lays an animation, `progress` (0 to 1) of the way through, over the setup pose.
    void Apply(const SkeletonData::Animation& animation, float progress);
    /// Moves the bones `weight` (0 to 1) of the way to those of `other`.
    void BlendTowards(const SkeletonPose& other, float weight);
};

}  // namespace wk
