/*
 * Sets up one run of the engine, drives its frames and takes it down again. The constructor
 * provides the host's devices and the services that Tick then calls in a fixed order, and a second
 * App is refused while one is running. Physics and the painter are optional, so they are looked up
 * at each use.
 */
#include "engine/App.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/gfx/DrawList.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TweenRunner.h"
#include "platform/Files.h"

namespace wk {
namespace {

/// The host keeps owning its devices.
template <class Device>
void Lend(Device& device) {
    // An empty owner with a pointer beside it: the shared_ptr refers to the device but never
    // deletes it.
    Provide(std::shared_ptr<Device>(std::shared_ptr<void>(), &device));
}

}  // namespace

Camera& Camera::Main() { return RunState<Camera>(); }

App::App(const Host& host) {
    if (FindService<Host>()) throw std::logic_error("an app is running already");
    Provide(std::make_shared<Host>(host));
    Lend(host.files);
    Lend(host.clock);
    Lend(host.audio);
    Lend(host.microphone);
    if (host.painter) Lend(*host.painter);
    Provide(std::make_shared<RandomGenerator>(host.seed));
    Provide(std::make_shared<Preferences>(host.files));
    Camera::Main().screenSize = host.screenSize;
    // These results are dropped on purpose; the calls put the services in place before Tick asks
    // for them.
    RunState<FrameClock>();
    RunState<RoutineRunner>();
    RunState<TweenRunner>();
    RunState<InputSystem>();
    RunState<World>();
}

App::~App() {
    // Routines and tweens can refer to nodes, so they go before the world does.
    Service<RoutineRunner>().Clear();
    Service<TweenRunner>().Clear();
    Service<World>().Clear();
    detail::EndRun();
}

void App::Tick(float seconds) {
    auto& world = Service<World>();
    auto& clock = Service<FrameClock>();
    clock.Advance(seconds);
    world.LoadRequestedScenes();
    // Repeated before each later phase, so that components added by scenes, input, updates,
    // routines or tweens are started before that phase reaches them.
    world.StartComponents();
    // Depending on the time gathered, a frame runs no fixed step, one or several.
    while (clock.TakeFixedStep()) {
        world.FixedUpdate();
        if (auto* physics = FindService<PhysicsWorld>()) physics->Step();
    }
    // The time left over places the nodes between two steps: half a step left gives 0.5.
    if (auto* physics = FindService<PhysicsWorld>()) physics->PlaceNodes(Clamp01(clock.unstepped / Time::kFixedStep));
    Service<InputSystem>().Update();
    world.StartComponents();
    world.Update();
    Service<RoutineRunner>().Update();
    Service<TweenRunner>().Update();
    world.StartComponents();
    world.LateUpdate();
    Service<RoutineRunner>().EndFrame();
    world.EndFrame();
}

void App::Draw() {
    if (auto* painter = FindService<Painter>()) DrawScene(*painter);
}

void App::SetFocus(bool hasFocus) {
    // Being told the same state twice has no effect.
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::CancelAll();
    Service<World>().TellFocus(hasFocus);
    if (hasFocus) return;
    // Saving comes before draining, so that Drain also covers what Save has just written.
    Prefs().Save();
    Service<Files>().Drain();
}

}  // namespace wk
