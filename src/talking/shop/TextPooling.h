#pragma once

#include "engine/ui/Text.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

/// Short labels that rise, grow and fade.
class TextPooling : public GenericObjectPool<Text> {
public:
    /// `position` is in world space.
    void ShowText(std::string value, Vec2 position);
};

}  // namespace wk
