#pragma once

#include "engine/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scenes.h"
#include "support/FakeClock.h"
#include "support/FakeMicrophone.h"
#include "support/MemoryFiles.h"

namespace wk {

/// An app with no scene, on devices in memory. Derive a fixture from it or make one in the test.
struct TestApp {
    static constexpr float kFrame = 1.0f / 60;

    MemoryFiles files;
    FakeClock clock;
    SilentAudio audio;
    FakeMicrophone microphone;
    std::optional<App> app;
    /// In pixels; the next `Restart` takes it up.
    Vec2 screenSize{1080, 1920};

    TestApp() { Restart(); }

    /// Starts a new run on the same files, saving nothing of the old one.
    void Restart() { app.emplace(Host{files, clock, audio, microphone, nullptr, "assets", screenSize}); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app->Tick(kFrame);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// A component on a node of its own. It wakes with the next frame.
    template <class T>
    T& Make() {
        return Scenes::Persistent().AddChild().Add<T>();
    }
};

}  // namespace wk
