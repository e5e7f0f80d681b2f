#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Math.h"

namespace wk {

class AudioDevice;
class Clock;
class Files;
class Microphone;
class Painter;

/// All that the app is handed from outside. Each device is then reached as `Service<Files>()` and so on.
struct Host {
    Files& files;
    Clock& clock;
    AudioDevice& audio;
    Microphone& microphone;
    /// Null where nothing is ever drawn.
    Painter* painter = nullptr;
    std::filesystem::path assets;
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 0;
};

/// One run of the game. While it lives, the engine's free functions act on it; only one lives at a time.
/// Destroying it saves nothing: a host that quits in good order calls `SetFocus(false)` first.
class App {
public:
    explicit App(const Host& host);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Runs one frame. The game time of a very long one is cut short, so that a stall does not make the game jump.
    void Tick(float seconds);
    /// Draws the frame into the host's painter; showing it is the host's business.
    void Draw();
    /// Losing focus ends every touch, tells the components, saves the preferences and drains the files.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }

private:
    bool hasFocus_ = true;
};

}  // namespace wk
