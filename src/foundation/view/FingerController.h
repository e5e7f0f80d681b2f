#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Singleton.h"

namespace wk {

/// Follows the first finger anywhere on the screen, in world space.
class FingerController : public Singleton<FingerController> {
public:
    /// The first frame of a touch raises down and then update. Up also comes once at the start.
    Event<Vec2> fingerDowncallback, fingerUpdatecallback, fingerUpcallback;

    bool isFingerDown = false;
    bool isFingerUp = false;
    Vec2 posFinger;

protected:
    void Update() override;
};

}  // namespace wk
