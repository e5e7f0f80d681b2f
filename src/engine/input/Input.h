#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace wk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In world space, as are the next two.
    Vec2 position;
    Vec2 start;
    /// Since the last frame.
    Vec2 delta;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

namespace Input {

/// The fingers of this frame, oldest first. One that lifted is listed for one more frame.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }
/// Where the first finger is, or was last, in world space.
Vec2 PointerPosition();
/// While off, a second finger is ignored.
void SetMultiTouch(bool isEnabled);
/// A text field has the keyboard.
bool WantsText();

// What the host feeds in; it takes effect in the next frame. Points are fractions of the picture from its top left.
void Press(int finger, Vec2 screen);
void Move(int finger, Vec2 screen);
void Release(int finger);
void CancelAll();
/// Positive notches zoom in or scroll up.
void Wheel(Vec2 screen, float notches);
/// The zoom of one notch.
inline constexpr float kZoomPerNotch = 1.12f;
/// '\b' erases and '\n' ends the editing.
void Type(const std::string& text);

}  // namespace Input
}  // namespace wk
