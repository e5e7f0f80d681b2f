#pragma once

#include "engine/input/PointerHandler.h"

namespace wk {

class Image;

/// A value picked along the longer side of its node: from the left, or from the bottom.
class Slider : public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Node* handle = nullptr;
    Image* fill = nullptr;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps, and raises `onValueChanged` when that changes the value.
    void SetValue(float value);

    bool TakesPresses() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;

protected:
    void LateUpdate() override;

private:
    bool IsVertical() const;

    float value_ = 0;
};

}  // namespace wk
