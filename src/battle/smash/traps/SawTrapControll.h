#pragma once

#include "battle/smash/traps/TrapCollision.h"

namespace wk {

class Rigidbody2D;

/// The spinning blade, which buzzes while it is held.
class SawTrapControll : public TrapCollision {
public:
    Rigidbody2D* rbSaw = nullptr;
    /// Degrees a second.
    float revSpeed = 50;

    void StartDrag();
    void EndDrag() { sawAP_.Pause(); }

protected:
    void FixedUpdate() override;
    void OnDisable() override { sawAP_.Stop(); }

private:
    TrapLoop sawAP_;
};

}  // namespace wk
