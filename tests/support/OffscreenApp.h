/*
 * Builds an app on fake devices that still draws through the real painter, into a window without a
 * display.
 */
#pragma once

#include <SDL.h>

#include "desktop/render/SdlPainter.h"
#include "engine/App.h"
#include "engine/audio/AudioDevice.h"
#include "platform/Microphone.h"
#include "support/FakeClock.h"
#include "support/MemoryFiles.h"

namespace wk {

/// A window that needs no display.
class OffscreenWindow {
public:
    OffscreenWindow(int width, int height) {
        // Override priority wins even over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window_ = SDL_CreateWindow("", 0, 0, width, height, 0);
        // The window is still null if either call above failed, so one check covers both.
        if (!window_) throw std::runtime_error(SDL_GetError());
    }
    // A copy would destroy the same window twice.
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    ~OffscreenWindow() {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* Get() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

/// An app with an empty scene that draws with the real painter.
struct OffscreenApp {
    OffscreenApp(int width, int height, const std::filesystem::path& assets = "assets")
        : window(width, height),
          painter(window.Get(), assets),
          app({files, clock, audio, microphone, &painter, assets}) {}

    // Members are built in this order and destroyed in reverse: the painter needs the window, and
    // the app, which uses all the others, comes last.
    OffscreenWindow window;
    SdlPainter painter;
    MemoryFiles files;
    FakeClock clock;
    SilentAudio audio;
    NoMicrophone microphone;
    App app;
};

}  // namespace wk
