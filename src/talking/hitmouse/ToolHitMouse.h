#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wk {

/// Plays hit-the-mouse by itself, for testing. The game's scene does not hold one.
class ToolHitMouse : public Component {
public:
    /// Where each lane is watched.
    std::vector<Node*> pointLines;

protected:
    void Update() override;
};

}  // namespace wk
