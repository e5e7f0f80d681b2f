/*
 * Asks TalkingManager to hide the bubbles each time the shower's trigger comes to overlap a
 * target.
 */
#include "talking/rooms/ShowerController.h"

#include "talking/pet/TalkingManager.h"
#include "talking/rooms/TriggerToObject.h"

namespace wk {

void ShowerController::Awake() {
    boxTrigger->triggerEnterCallback.Add(this, [](Node&) { TalkingManager::Instance().HideAllBubble(); });
}

}  // namespace wk
