#pragma once

#include <SDL.h>

#include <map>

#include "engine/core/Math.h"

namespace wk {

class SdlPainter;

/// Turns the mouse, the touch screen and the keyboard into the engine's input.
class WindowInput {
public:
    WindowInput(SDL_Window* window, const SdlPainter& painter) : window_(window), painter_(painter) {}

    void Handle(const SDL_Event& event);
    /// Lets the desktop's input method work only while a text field has the keyboard.
    static void FollowTextField();
    /// The engine has ended every touch by itself.
    void ForgetFingers();

private:
    static constexpr int kMouseFinger = 0;

    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleWheel(const SDL_MouseWheelEvent& event) const;
    Vec2 ToScreen(Vec2 point) const;

    SDL_Window* window_;
    const SdlPainter& painter_;
    bool isMouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = kMouseFinger;
};

}  // namespace wk
