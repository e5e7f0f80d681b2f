#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// Keeps its node at the local scale of another.
class ScaleFocus : public Component {
public:
    Node* scaleTarget = nullptr;

protected:
    void OnEnable() override {
        InvokeRepeating(kCall, kPeriod, kPeriod, [this] { node().scale = scaleTarget->scale; });
    }
    void OnDisable() override { CancelInvoke(kCall); }

private:
    static constexpr const char* kCall = "CopyScale";
    static constexpr float kPeriod = 0.1f;
};

}  // namespace wk
