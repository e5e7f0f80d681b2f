#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace wk {

class Graphic;

/// Greys a group of images out, or gives them their colours back.
class StateImages : public Component {
public:
    bool hasFade = true;
    /// The grey of the off state.
    float fadeDisable = 0.4f;
    Ease easeFade = Ease::Linear;
    TimeBase updateMode = TimeBase::Real;
    std::vector<Graphic*> images;
    bool isState = true;

    void SetStateWithColorDefault(bool isEnable, float durationColor);
};

}  // namespace wk
