/*
 * Turns a touch along the track into a value and, once a frame, shows that value through the
 * handle and the fill.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace wk {

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    // The new value is stored before the event, so listeners already read it from `Value`.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

bool Slider::IsVertical() const { return node().size.y > node().size.x; }

void Slider::OnDrag(const Touch& touch) {
    const Rect track = node().LocalRect();
    const Vec2 way = node().WorldToLocal(touch.position) - track.min;
    // On a track 200 wide from 0 to 10, a touch 50 from the left gives 2.5.
    SetValue(Lerp(minValue, maxValue, IsVertical() ? way.y / track.Size().y : way.x / track.Size().x));
}

void Slider::LateUpdate() {
    const float share = Clamp01((value_ - minValue) / (maxValue - minValue));
    if (handle) handle->anchors = {IsVertical() ? Vec2{0.5f, share} : Vec2{share, 0.5f}};
    if (fill) fill->fillAmount = share;
}

}  // namespace wk
