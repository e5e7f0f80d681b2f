/*
 * Opens the devices, starts the game on them and drives its frames until the window is closed or a
 * quit signal arrives. The loop runs a frame while the app has focus and otherwise sleeps until an
 * event or a timeout, then handles all waiting events. SetFocus switches the app, the audio and
 * the microphone together, so they pause and resume as one.
 */
#include "desktop/Desktop.h"

#include <chrono>
#include <random>
#include <thread>

#include "desktop/SystemClock.h"
#include "desktop/disk/DiskFiles.h"
#include "desktop/disk/Folders.h"
#include "desktop/local/LocalServices.h"
#include "desktop/render/SdlPainter.h"
#include "desktop/sound/SdlAudio.h"
#include "desktop/sound/SdlMicrophone.h"
#include "desktop/window/QuitSignals.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowInput.h"
#include "engine/App.h"
#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"
#include "platform/ServiceSuite.h"
#include "scenes/Game.h"

namespace wk {
namespace {

using FrameClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// How long an unfocused game sleeps before it looks for a signal.
constexpr int kIdleMilliseconds = 200;

ServicesConfig ReadServices(const std::filesystem::path& file) {
    ServicesConfig config;
    // SDL hands over the list and expects it to be freed with SDL_free. Its first entry is the
    // preferred locale, whose country may be null.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) config.systemLanguage = locale->language;
    if (locale && locale->language && locale->country) config.region = locale->country;
    if (!file.empty()) config.Load(file);
    return config;
}

/// The devices, the app that uses them, and its frame loop.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options)
        : services_(ReadServices(options.servicesFile)),
          files_(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder),
          window_(options.size, options.isFullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed),
          app_({.files = files_,
                .clock = clock_,
                .audio = audio_,
                .microphone = microphone_,
                .painter = &painter_,
                .assets = assets_,
                .screenSize = options.size ? Vec2{options.size->width, options.size->height} : Canvas::kReferenceSize,
                .seed = std::random_device()()}) {
        window_.SetIcon(assets_ / "icon.png");
        InstallLocalServices(app_, services_);
        InstallGame(options.scene);
    }

    void Run() {
        try {
            RunUntilClosed();
        } catch (const std::exception& error) {
            Service<ServiceSuite>().ReportFatal(error.what());
            // Writes wait in a queue, so it is emptied before the exception goes on and ends the
            // run.
            files_.Drain();
            throw;
        }
    }

private:
    void RunUntilClosed() {
        // Set here and not in the constructor, so that loading time is not part of the first step.
        lastFrame_ = FrameClock::now();
        while (!isClosed_ && !signals_.TakeOne()) {
            if (app_.HasFocus()) {
                RunFrame();
            } else {
                // A null event leaves what arrives in the queue for the loop below. The timeout
                // brings control back to the check of `signals_` even when no event comes.
                SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
            }
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        }
        SetFocus(false);
    }

    void RunFrame() {
        const auto start = FrameClock::now();
        // The step runs from the start of the last frame to the start of this one, so it includes
        // drawing and sleeping: starts 16 ms apart give 0.016.
        app_.Tick(static_cast<float>(Duration(start - lastFrame_).count()));
        lastFrame_ = start;
        WindowInput::FollowTextField();
        Draw();
        // Some drivers agree to vsync and then do not wait, so a frame far shorter than the display's is slept out too.
        const Duration period(window_.RefreshPeriod());
        // At 60 Hz the period is about 16.7 ms. With vsync, a frame done in 3 ms is below the
        // half, 8.3 ms, and sleeps out the rest, while one that took 12 ms goes on at once.
        if (!painter_.HasVsync() || FrameClock::now() - start < period / 2)
            std::this_thread::sleep_until(start + period);
    }

    void Draw() {
        app_.Draw();
        painter_.Present();
    }

    // Closing and window changes count with or without focus; input is dropped while the app has
    // none.
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            isClosed_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindow(event.window.event);
        } else if (app_.HasFocus()) {
            input_.Handle(event);
        }
    }

    void HandleWindow(Uint8 change) {
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) SetFocus(false);
        // The game stands still, but a window that is uncovered or resized must not be left blank.
        if (change == SDL_WINDOWEVENT_EXPOSED && !app_.HasFocus()) Draw();
    }

    void SetFocus(bool hasFocus) {
        // Losing focus and being minimized may both be reported for one change, and the second
        // must do nothing.
        if (hasFocus == app_.HasFocus()) return;
        app_.SetFocus(hasFocus);
        audio_.SetSuspended(!hasFocus);
        microphone_.SetSuspended(!hasFocus);
        // A finger lifted while the app is out of focus is never passed to `input_`, so it would
        // seem held on return.
        input_.ForgetFingers();
        // Otherwise the first frame after ten minutes away would get a step of 600 seconds.
        lastFrame_ = FrameClock::now();
    }

    // The order of the members matters: the painter needs the window and the assets, and `app_`
    // needs the devices above it. Destruction runs backwards, so `app_` goes before them.
    QuitSignals signals_;
    ServicesConfig services_;
    std::filesystem::path assets_ = FindAssetsFolder();
    // Locks the data folder before the window is made, so a second game on the same folder fails
    // without opening one.
    DiskFiles files_;
    SystemClock clock_;
    Window window_;
    SdlPainter painter_{window_.Get(), assets_, /*vsync=*/true};
    SdlAudio audio_{assets_};
    SdlMicrophone microphone_;
    WindowInput input_{window_.Get(), painter_};
    App app_;
    FrameClock::time_point lastFrame_;
    bool isClosed_ = false;
};

}  // namespace

void RunOnDesktop(const DesktopOptions& options) { Desktop(options).Run(); }

}  // namespace wk
