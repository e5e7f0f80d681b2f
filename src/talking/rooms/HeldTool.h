#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// A bathroom tool in the hand: it is live only while held, and follows the finger.
class HeldTool : public Component {
public:
    void PickUp(Vec2 finger);
    void PutDown();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wk
