/*
 * Ties the tool's life in the hand to its node: activating it subscribes to the finger's updates,
 * and deactivating it unsubscribes.
 */
#include "talking/rooms/HeldTool.h"

#include "engine/scene/Node.h"
#include "foundation/view/FingerController.h"

namespace wk {

void HeldTool::PickUp(Vec2 finger) {
    // Placed before it is activated, so it does not appear for a moment where it was last put
    // down.
    node().SetWorldPosition(finger);
    node().SetActive(true);
}

void HeldTool::PutDown() { node().SetActive(false); }

void HeldTool::OnEnable() {
    FingerController::Instance().fingerUpdatecallback.Add(this,
                                                          [this](Vec2 finger) { node().SetWorldPosition(finger); });
}

void HeldTool::OnDisable() {
    if (auto* finger = FingerController::Find()) finger->fingerUpdatecallback.Remove(this);
}

}  // namespace wk
