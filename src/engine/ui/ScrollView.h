#pragma once

#include "engine/input/PointerHandler.h"

namespace wk {

enum class Axis { Horizontal, Vertical };

/// Shows `content` through its node's rectangle, and scrolls it by drag, fling and wheel on real time.
class ScrollView : public PointerHandler {
public:
    Axis axis = Axis::Vertical;
    /// Hangs on the top or the left edge.
    Node* content = nullptr;

    static ScrollView& Make(Node& viewport, Axis axis);

    /// How far it is scrolled from the top or the left.
    float Offset() const;
    /// Clamps, and ends any fling.
    void SetOffset(float offset);
    float MaxOffset() const;
    float ViewLength() const;
    /// Brings a node of the content as near to the middle as it can come.
    void ScrollTo(const Node& item);

    bool TakesDrag(const Touch&) const override { return true; }
    void OnBeginDrag(const Touch&) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch&) override { isDragging_ = false; }
    bool OnWheel(Vec2 world, float notches) override;

protected:
    void Update() override;

private:
    /// The part of a vector that points down the list.
    float Along(Vec2 v) const { return axis == Axis::Vertical ? -v.y : v.x; }
    void Place(float offset);

    bool isDragging_ = false;
    float velocity_ = 0;
    float lastOffset_ = 0;
};

}  // namespace wk
