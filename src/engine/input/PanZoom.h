#pragma once

#include <map>

#include "engine/input/PointerHandler.h"

namespace wk {

/// A map that one finger pans and two fingers or the wheel zoom.
class PanZoom : public PointerHandler {
public:
    bool canPan = true;
    bool canZoom = true;
    /// While on, the scale stays in range and the screen inside `extent`.
    bool isLimited = true;
    float minScale = 0.4f;
    float maxScale = 1.5f;
    /// The map's edges in its own space.
    Rect extent;

    bool TakesPresses() const override { return true; }
    bool TakesDrag(const Touch&) const override { return true; }
    void OnPointerDown(const Touch& touch) override { fingers_[touch.id] = touch.position; }
    void OnPointerUp(const Touch& touch) override { fingers_.erase(touch.id); }
    void OnDrag(const Touch& touch) override;
    bool OnWheel(Vec2 world, float notches) override;

protected:
    void LateUpdate() override;

private:
    void Zoom(Vec2 about, float factor);

    std::map<int, Vec2> fingers_;
};

}  // namespace wk
