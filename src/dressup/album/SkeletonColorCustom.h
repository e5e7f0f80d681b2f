#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

/// Tints the skeleton on its node, and gives chosen slots colours of their own.
class SkeletonColorCustom : public Component {
public:
    struct SlotSettings {
        std::string slot;
        Color color;
    };

    std::vector<SlotSettings> slotSettings;

    void SetColor(Color skeletonColor);
};

}  // namespace wk
