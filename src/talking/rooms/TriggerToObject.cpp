/*
 * Compares rectangles in each LateUpdate and remembers the touched targets, so enter and exit fire
 * once per change and not on every frame.
 */
#include "talking/rooms/TriggerToObject.h"

#include "engine/scene/Node.h"

namespace wk {

void TriggerToObject::LateUpdate() {
    const Rect own = node().WorldRect();
    for (Node* target : targets) {
        if (target->IsShown() && own.Overlaps(target->WorldRect())) {
            if (touched_.insert(target).second) triggerEnterCallback(*target);
        } else if (touched_.erase(target) > 0) {
            // Also reached when a touched target is hidden, not only when the rectangles part.
            triggerExitCallback(*target);
        }
    }
}

}  // namespace wk
