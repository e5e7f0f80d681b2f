#pragma once

#include "engine/input/PointerHandler.h"

namespace wk {

/// Raises what a finger does to its node as events.
class EventTrigger : public PointerHandler {
public:
    /// Which drags it keeps. The others go to a list or map further up.
    enum class Drags { All, None, Horizontal, Vertical };

    Drags drags = Drags::All;
    Event<const Touch&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override { return true; }
    bool TakesDrag(const Touch& touch) const override;
    void OnPointerDown(const Touch& touch) override { onDown(touch); }
    void OnPointerUp(const Touch& touch) override { onUp(touch); }
    void OnPointerClick(const Touch& touch) override { onClick(touch); }
    void OnBeginDrag(const Touch& touch) override { onBeginDrag(touch); }
    void OnDrag(const Touch& touch) override { onDrag(touch); }
    void OnEndDrag(const Touch& touch) override { onEndDrag(touch); }
};

}  // namespace wk
