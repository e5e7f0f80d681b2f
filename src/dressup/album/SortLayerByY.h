#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// Draws what stands lower on the screen in front. Its node needs a sorting of its own.
class SortLayerByY : public Component {
protected:
    void OnEnable() override {
        InvokeRepeating("Sort", kPeriod, kPeriod, [this] {
            node().sorting->order = static_cast<int>(kOrdersPerUnit * node().WorldPosition().y);
        });
    }
    void OnDisable() override { CancelInvoke("Sort"); }

private:
    static constexpr float kPeriod = 0.1f;
    static constexpr float kOrdersPerUnit = -1000;
};

}  // namespace wk
