#include "desktop/window/Window.h"

#include <png.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace wk {
namespace {

constexpr WindowSize kShape{9, 16};
constexpr int kSmallestScale = 20;
constexpr int kUsualScale = 60;
/// Leaves room for the title bar.
constexpr double kShareOfDisplay = 0.9;
constexpr int kUsualRefreshRate = 60;

WindowSize FittedToDisplay() {
    int scale = kUsualScale;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const int largest = std::min(usable.w / kShape.width, usable.h / kShape.height);
        scale = std::max(kSmallestScale, static_cast<int>(largest * kShareOfDisplay));
    }
    return {kShape.width * scale, kShape.height * scale};
}

/// Without a window manager nobody makes a full-screen window as large as the display, so it is made so at once.
std::optional<SDL_Rect> DisplayBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return std::nullopt;
    return bounds;
}

void SetHints(Window::Mode mode) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Wobblekin");
    // A touch is a finger already; as a mouse click too it would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would fall back to a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

}  // namespace

Window::Window(std::optional<WindowSize> size, Mode mode) {
    SetHints(mode);
    if (!video_.emplace(SDL_INIT_VIDEO))
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
    // Asked for before the window is made, so that the renderer need not make it anew.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    const auto [width, height] = size ? *size : FittedToDisplay();
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        place = DisplayBounds().value_or(place);
    }
    window_.reset(SDL_CreateWindow("Wobblekin", place.x, place.y, place.w, place.h, flags));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_StopTextInput();
}

void Window::SetIcon(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return;
    image.format = PNG_FORMAT_RGBA;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 0,
                                       SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (icon && png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr)) {
        SDL_SetWindowIcon(Get(), icon.get());
    }
    png_image_free(&image);
}

double Window::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Get()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace wk
