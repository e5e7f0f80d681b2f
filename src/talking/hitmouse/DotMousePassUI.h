#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Image;

/// Lights up for one creature that got through.
class DotMousePassUI : public Component {
public:
    Image* dotActiveImage = nullptr;

    void Show();
    void SetDefault();
};

}  // namespace wk
