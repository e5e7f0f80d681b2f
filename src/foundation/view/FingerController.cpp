/*
 * Polls the touch count and turns its changes between frames into down, update and up events.
 */
#include "foundation/view/FingerController.h"

#include "engine/input/Input.h"

namespace wk {

void FingerController::Update() {
    const bool isTouched = Input::TouchCount() > 0;
    const bool wasDown = std::exchange(isFingerDown, isTouched);
    const bool wasUp = std::exchange(isFingerUp, !isTouched);
    // Up is raised in the first untouched frame; later ones stop here and leave `posFinger` alone.
    if (!isTouched && wasUp) return;

    posFinger = Input::PointerPosition();
    if (!isTouched) {
        fingerUpcallback(posFinger);
        return;
    }
    if (!wasDown) fingerDowncallback(posFinger);
    fingerUpdatecallback(posFinger);
}

}  // namespace wk
