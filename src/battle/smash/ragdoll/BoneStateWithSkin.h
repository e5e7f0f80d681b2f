#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// Limbs that only some bodies have: those whose skin name contains this node's name up to its first "_".
class BoneStateWithSkin : public Component {
public:
    /// Shows the node if it belongs to the monster being smashed, and says whether it does.
    bool ReloadShowBone();
};

}  // namespace wk
