#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/disk/DiskFiles.h"
#include "desktop/local/ServicesConfig.h"
#include "desktop/render/SdlPainter.h"
#include "desktop/window/Window.h"
#include "engine/App.h"
#include "engine/store/Preferences.h"
#include "playtest/FrameTimes.h"
#include "playtest/Options.h"
#include "support/FakeClock.h"
#include "support/FakeMicrophone.h"
#include "support/RecordingAudio.h"
#include "support/TemporaryFolder.h"

namespace wk {

/// What a script plays on: the real game on real files, with a virtual clock and one finger.
/// Points are fractions of the picture from its top left. All that needs the game throws while it is not running.
class Phone {
public:
    static constexpr int kFrameRate = 60;

    explicit Phone(const PlaytestOptions& options);

    /// Read by the next launch.
    ServicesConfig services;
    FakeClock clock;
    FakeMicrophone microphone;
    RecordingAudio audio;
    /// The names of what the kits were told, without the version prefix, over all launches.
    std::vector<std::string> events;
    /// While this is set, every frame is drawn and timed.
    std::optional<FrameTimes> frameTimes;

    bool IsRunning() const { return app_ != nullptr; }
    void RequireRunning() const;
    void Launch();
    void Quit();
    void Kill();
    void Away(double seconds);

    void Tick();
    void Wait(double seconds);
    static int FramesIn(double seconds);
    /// Draws the frame and waits for it.
    void Draw();
    std::string Screenshot();

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    /// The running game's preferences, or else the saved ones.
    Preferences::Values ReadPreferences();
    void SetPreference(const std::string& key, const Preferences::Value& value);
    Files& GetFiles() { return files_; }
    std::uint64_t Seed() const { return options_.seed; }

private:
    PlaytestOptions options_;
    std::filesystem::path assets_;
    TemporaryFolder scratch_;
    DiskFiles files_;
    Window window_;
    SdlPainter painter_;
    std::unique_ptr<App> app_;
    std::uint64_t launchCount_ = 0;
    bool isFingerDown_ = false;
};

}  // namespace wk
