#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// Keeps lower figures of the field in front of higher ones.
class SortLayerByYHitMouse : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sort();
};

}  // namespace wk
