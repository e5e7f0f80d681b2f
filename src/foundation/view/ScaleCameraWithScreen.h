#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class Canvas;

/// Fits the camera and the canvases to the shape of the screen.
class ScaleCameraWithScreen : public Component {
public:
    struct ObjectScaleInfor {
        Node* objectScale = nullptr;
        /// Its scale at 9:16.
        Vec2 scaleDefault{1, 1};

        void ScaleUpdate(float ratioScale) const;
    };

    /// The world width that fills the screen.
    float sceneWidth = 5.625f;
    std::vector<Handle<Canvas>> canvasScalers;
    std::vector<ObjectScaleInfor> objectsScalers;
    /// Fills an empty `canvasScalers` with the canvases that are shown.
    bool isAutoFindRefs = true;

    /// Runs at wake-up; whoever adds to the two lists later calls it again.
    void Scale();
    /// What keeps distances and speeds the same on a screen wider than 9:16. It is 1 on others, and before `Scale`.
    float Scaler() const { return scaler_; }

    static float ScalerOfScreen();

protected:
    void Awake() override { Scale(); }

private:
    float scaler_ = 1;
};

}  // namespace wk
