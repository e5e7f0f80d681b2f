#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace wk {

/// The wall of lights that flickers behind the dancers.
class BrickLightShowing : public Component {
public:
    float secondDelayChangeState = 0.2f;
    std::vector<Node*> bricks;

    void StartShowing();
    void StopShowing();

private:
    Routine Flicker();
};

}  // namespace wk
