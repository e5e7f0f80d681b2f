#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// Puts the larger of the drifting background figures in front of the smaller, once they have drawn their sizes.
class BackgroundAmongUs : public Component {
public:
    Node* amongusParent = nullptr;

protected:
    void Start() override;

private:
    void SortBySize();
};

}  // namespace wk
