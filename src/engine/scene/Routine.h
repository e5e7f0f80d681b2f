#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Time.h"

namespace wk {

struct RunningRoutine;

/// A step that waits and goes on in later frames: `co_await Seconds(1)`, or `co_await` another routine.
/// Take arguments by value, and never make a capturing lambda a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for. Every wait but a condition that already holds lasts at least one frame.
struct [[nodiscard]] Wait {
    float seconds = 0;
    TimeBase base = TimeBase::Real;
    std::function<bool()> condition;
    bool isEndOfFrame = false;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Later in this same frame, after every update.
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace wk
