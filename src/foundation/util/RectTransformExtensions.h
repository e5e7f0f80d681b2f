#pragma once

#include "engine/scene/Node.h"

namespace wk::RectTransformExtensions {

/// Gives `originRT` the layout of `copyRT`.
inline void CopyRectTranform(Node& originRT, const Node& copyRT) {
    originRT.anchors = copyRT.anchors;
    originRT.position = copyRT.position;
    originRT.size = copyRT.size;
}

}  // namespace wk::RectTransformExtensions
