#pragma once

#include "battle/smash/traps/TrapCollision.h"

namespace wk {

class DragPointFingerRigibody2d;

/// The bat, which swings from wherever it is held.
class StickTrapControll : public TrapCollision {
public:
    DragPointFingerRigibody2d* dragPointFingerRigibody2D = nullptr;
};

}  // namespace wk
