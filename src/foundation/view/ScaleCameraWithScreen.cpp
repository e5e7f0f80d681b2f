/*
 * Derives the camera size and one shrink factor from the screen's aspect, then applies that factor
 * to the canvases and listed objects.
 */
#include "foundation/view/ScaleCameraWithScreen.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace wk {

void ScaleCameraWithScreen::ObjectScaleInfor::ScaleUpdate(float ratioScale) const {
    objectScale->scale = scaleDefault * ratioScale;
}

float ScaleCameraWithScreen::ScalerOfScreen() {
    constexpr float kReferenceAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    // A 3:4 screen gives 0.5625 / 0.75 = 0.75; a narrower one than 9:16 would exceed 1 and is held
    // there.
    return std::min(1.0f, kReferenceAspect / Camera::Main().Aspect());
}

void ScaleCameraWithScreen::Scale() {
    Camera& camera = Camera::Main();
    // The orthographic size is half the height: 5.625 / 0.5625 / 2 = 5 at 9:16.
    camera.orthographicSize = sceneWidth / camera.Aspect() / 2;
    scaler_ = ScalerOfScreen();

    if (isAutoFindRefs && canvasScalers.empty()) {
        for (Canvas* canvas : Scenes::Root().GetAllInChildren<Canvas>()) {
            if (canvas->node().IsShown()) canvasScalers.emplace_back(canvas);
        }
    }
    for (Canvas* canvas : canvasScalers) {
        // A canvas may have been destroyed since it was listed.
        if (canvas) canvas->matchesHeight = scaler_ < 1;
    }
    Canvas::ForceUpdateCanvases();
    for (const ObjectScaleInfor& object : objectsScalers) object.ScaleUpdate(scaler_);
}

}  // namespace wk
