/*
 * Passes SDL's events to the engine as presses, moves, releases, wheel turns and typed text, with
 * positions converted by ToScreen. The left mouse button is finger 0 and touches are numbered from
 * 1 upwards, so the two cannot be confused. A press has to begin on the picture, but its moves and
 * its release are passed on wherever they happen.
 */
#include "desktop/window/WindowInput.h"

#include <utility>

#include "desktop/render/SdlPainter.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

namespace wk {
namespace {

// These keys produce no text event, so they are typed as control characters. Escape sends the same
// newline as Enter.
void HandleKey(SDL_Keycode key) {
    if (!Input::WantsText()) return;
    if (key == SDLK_BACKSPACE) Input::Type("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) Input::Type("\n");
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (isMouseDown_) Input::Move(kMouseFinger, ToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
        default: break;
    }
}

void WindowInput::FollowTextField() {
    const bool isActive = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::WantsText() && !isActive) SDL_StartTextInput();
    if (!Input::WantsText() && isActive) SDL_StopTextInput();
}

// No releases are sent. A finger still resting on the screen is unknown from here on, and its
// events are ignored until it is put down again.
void WindowInput::ForgetFingers() {
    isMouseDown_ = false;
    fingers_.clear();
}

void WindowInput::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // Runs for a press as well as a release, so a second press without a release between them
    // first ends the earlier one.
    if (std::exchange(isMouseDown_, false)) Input::Release(kMouseFinger);
    const Vec2 point = ToScreen({event.x, event.y});
    // What reaches under the bars beside the picture cannot be seen, so it cannot be pressed.
    if (event.state == SDL_PRESSED && Rect{{0, 0}, {1, 1}}.Contains(point)) {
        isMouseDown_ = true;
        Input::Press(kMouseFinger, point);
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers too, but those are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL gives touches as fractions of the window: 0.5 across a width of 540 is 270, the unit
    // mouse positions use.
    const Vec2 point = ToScreen(Vec2{event.x, event.y} * Vec2{width, height});
    const auto finger = fingers_.find(event.fingerId);
    if (finger == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN || !Rect{{0, 0}, {1, 1}}.Contains(point)) return;
        // SDL may reuse its finger ids, so each touch gets a fresh number.
        fingers_[event.fingerId] = ++lastFinger_;
        Input::Press(lastFinger_, point);
    } else if (event.type == SDL_FINGERUP) {
        Input::Release(finger->second);
        fingers_.erase(finger);
    } else {
        Input::Move(finger->second, point);
    }
}

void WindowInput::HandleWheel(const SDL_MouseWheelEvent& event) const {
    Input::Wheel(ToScreen({event.mouseX, event.mouseY}), event.preciseY);
}

Vec2 WindowInput::ToScreen(Vec2 point) const { return painter_.WindowToScreen(point, Camera::Main().Aspect()); }

}  // namespace wk
