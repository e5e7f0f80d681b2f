#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class EventTrigger;
struct Touch;

/// Lets a finger anywhere over the monster drag the part of the current step.
class GameplayController : public Component {
public:
    /// How far a part may move from where it was placed, in world units on a 9:16 screen.
    Vec2 sizeRangeCanDrag;
    EventTrigger* eventTrigger = nullptr;

    /// Centres the range on the place where the view's drag target is put on.
    void UpdatePosObjectFirstSet();

protected:
    void Awake() override;

private:
    void Grab(const Touch& touch);
    void Drag(const Touch& touch);

    Vec2 posObjectFirstSet_;
    /// From the finger to the part.
    Vec2 offset_;
};

}  // namespace wk
