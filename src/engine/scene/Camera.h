#pragma once

#include "engine/core/Math.h"

namespace wk {

/// The one orthographic camera, looking at the world's origin.
struct Camera {
    /// The size of the picture in pixels, fixed for the run.
    Vec2 screenSize{1080, 1920};
    /// Half the visible height, in world units.
    float orthographicSize = 5;

    static Camera& Main();

    float Aspect() const { return screenSize.x / screenSize.y; }
    Rect View() const { return Rect::Around({}, Vec2{Aspect(), 1} * (2 * orthographicSize)); }
    /// Screen points are fractions of the picture, from its top left.
    Vec2 ScreenToWorld(Vec2 screen) const { return View().At({screen.x, 1 - screen.y}); }
    Vec2 WorldToScreen(Vec2 world) const {
        const Vec2 size = View().Size();
        return {0.5f + world.x / size.x, 0.5f - world.y / size.y};
    }
};

}  // namespace wk
