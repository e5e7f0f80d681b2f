#pragma once

#include "engine/scene/Component.h"
#include "foundation/widgets/DottedText.h"

namespace wk {

/// The overlay shown while something outside the game is at work.
class WaitingUI : public Component {
public:
    Text* textLoading = nullptr;
    float timeNextTextLoading = 0.5f;

protected:
    void OnEnable() override { StartRoutine(CycleDots(*textLoading, "Processing", timeNextTextLoading)); }
};

}  // namespace wk
