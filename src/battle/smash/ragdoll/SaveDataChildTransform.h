#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// A node's pose, kept so that it can be put back.
class SaveDataChildTransform {
public:
    void Save(Node& node) {
        transform_ = &node;
        localPosition_ = node.position;
        localRotation_ = node.rotation;
        localScale_ = node.scale;
    }
    void SetReload() const {
        transform_->position = localPosition_;
        transform_->rotation = localRotation_;
        transform_->scale = localScale_;
    }

private:
    Node* transform_ = nullptr;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_;
};

}  // namespace wk
