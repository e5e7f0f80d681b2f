#pragma once

#include "engine/scene/Node.h"
#include "foundation/view/ScaleCameraWithScreen.h"

namespace wk {

/// Shrinks its node on a screen wider than 9:16.
class ScaleObjectWithScreen : public Component {
public:
    Vec2 scaleDefault{1, 1};

    void Scale() { node().scale = scaleDefault * Scaler(); }
    static float Scaler() { return ScaleCameraWithScreen::ScalerOfScreen(); }

protected:
    void Awake() override { Scale(); }
};

}  // namespace wk
