#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace wk {

/// The anger line of the pet screen.
class FeelingLine : public Component {
public:
    Image* lineProcessingImage = nullptr;

    /// Fills it at once to that share.
    void UpdateProcessing(float share) { lineProcessingImage->fillAmount = share; }
};

}  // namespace wk
