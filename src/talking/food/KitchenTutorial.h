#pragma once

#include "engine/scene/Component.h"

namespace wk {

class KitchenRoomUI;

/// Teaches two turns of the carousel and the drag to the mouth. It lies on the kitchen's node and ends with it.
class KitchenTutorial : public Component {
public:
    KitchenRoomUI* kitchen = nullptr;

    /// The first step has been done.
    static bool IsBegun();
    void Begin();
    void OnPreviousTapped();

protected:
    void OnDisable() override { Dismiss(); }

private:
    Routine TeachPrevious();
    Routine TeachDrag();
    void PointAtPrevious();
    /// Takes away the hand, the lifts and the blocker, as far as they are this tutorial's.
    void Dismiss();

    bool holdsBlocker_ = false;
    bool holdsHand_ = false;
};

}  // namespace wk
