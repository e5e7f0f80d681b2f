#pragma once

#include <set>
#include <vector>

#include "engine/scene/Component.h"

namespace wk {

/// While live, reports the targets whose rectangles its own comes to overlap or leaves.
class TriggerToObject : public Component {
public:
    std::vector<Node*> targets;
    Event<Node&> triggerEnterCallback, triggerExitCallback;

protected:
    void LateUpdate() override;
    void OnDisable() override { touched_.clear(); }

private:
    std::set<const Node*> touched_;
};

}  // namespace wk
