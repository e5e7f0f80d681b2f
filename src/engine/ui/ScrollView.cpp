/*
 * Scrolls by moving `content` along one axis; the offset is read back from its position rather
 * than stored. `Place` does the clamped move for drags and glides, while `SetOffset` also stops
 * the glide. During a drag `Update` measures the speed, and after it lets the content glide on at
 * that speed, slowing down.
 */
#include "engine/ui/ScrollView.h"

#include "engine/gfx/Graphic.h"

namespace wk {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.06f;
// Below this speed a glide stops, as the decay alone would never reach zero.
constexpr float kSlowestGlide = 8;
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kPixelsPerNotch = 140;

}  // namespace

ScrollView& ScrollView::Make(Node& viewport, Axis axis) {
    viewport.clipsChildren = true;
    viewport.Add<HitArea>();
    ScrollView& view = viewport.Add<ScrollView>();
    view.axis = axis;
    view.content = &viewport.AddChild("content");
    // Pivot and anchor share the starting edge, so position 0 means offset 0.
    view.content->pivot = axis == Axis::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    view.content->anchors = {view.content->pivot};
    return view;
}

float ScrollView::Offset() const { return -Along(content->position); }
float ScrollView::ViewLength() const { return std::abs(Along(node().LocalRect().Size())); }
float ScrollView::MaxOffset() const { return std::max(0.0f, std::abs(Along(content->size)) - ViewLength()); }

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    Place(offset);
}

void ScrollView::Place(float offset) {
    offset = std::clamp(offset, 0.0f, MaxOffset());
    content->position = axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0};
}

void ScrollView::ScrollTo(const Node& item) {
    // Not by way of the world: a popup that is bouncing in has no size there yet.
    Vec2 place;
    // `item` must be the content or lie below it, since the climb stops only there.
    for (const Node* step = &item; step != content; step = step->Parent()) place = step->ToParent().Point(place);
    SetOffset(Along(place) - ViewLength() / 2);
}

void ScrollView::OnBeginDrag(const Touch&) {
    isDragging_ = true;
    velocity_ = 0;
    lastOffset_ = Offset();
}

void ScrollView::OnDrag(const Touch& touch) { Place(Offset() - Along(node().ToWorld().Inverse().Vector(touch.delta))); }

bool ScrollView::OnWheel(Vec2, float notches) {
    SetOffset(Offset() - notches * kPixelsPerNotch);
    return true;
}

void ScrollView::Update() {
    const float delta = Time::Delta(TimeBase::Real);
    if (isDragging_) {
        // Blending evens out jerky frames: from rest, 10 pixels in 0.01 seconds is 1000 a second,
        // of which 0.4 gives 400.
        if (delta > 0) velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / delta, kSpeedSmoothing);
        lastOffset_ = Offset();
        return;
    }
    // The power makes the slowing independent of the frame rate: half a second leaves about 0.24
    // of the speed, and two halves leave 0.06.
    velocity_ = std::abs(velocity_) < kSlowestGlide ? 0 : velocity_ * std::pow(kGlide, delta);
    Place(Offset() + velocity_ * delta);
}

}  // namespace wk
