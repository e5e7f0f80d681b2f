#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/SdlSubsystem.h"
#include "desktop/window/WindowSize.h"

namespace wk {

class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Without a size it is 9:16 and fitted to the display. Throws when there is no display.
    Window(std::optional<WindowSize> size, Mode mode);

    SDL_Window* Get() const { return window_.get(); }
    void SetIcon(const std::filesystem::path& file);
    /// The seconds between two frames of the display that it is on.
    double RefreshPeriod() const;

private:
    std::optional<SdlSubsystem> video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
};

}  // namespace wk
