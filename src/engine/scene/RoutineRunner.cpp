/*
 * Runs coroutines in steps spread over frames. Start runs a routine at once as far as its first
 * wait, which records the suspended coroutine and when it is due in the shared RunningRoutine;
 * from then on the runner polls that record and resumes the innermost coroutine directly. Ending a
 * routine only sets isOver, and EndFrame drops the marked entries after the end-of-frame waits
 * have been served.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"

namespace wk {

Wait Seconds(float seconds) { return {.seconds = seconds, .base = TimeBase::Game}; }
Wait RealSeconds(float seconds) { return {.seconds = seconds}; }
Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.isEndOfFrame = true}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.waitEnd = Time::Now(base) + seconds;
    running.waitFrame = Time::FrameCount();
    running.wait = std::move(*this);
}

// The inner routine starts within the same resume, and its final suspend hands control back to the
// caller with no frame between. Sharing running first lets its own waits find the record.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return frame_;
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->isOver = true;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(&owner), outermost(std::move(routine)), innermost(outermost.frame_) {
    outermost.frame_.promise().running = this;
}

bool RunningRoutine::IsDue() const {
    if (wait.isEndOfFrame) return true;
    // Without this check Seconds(0) could be due in the very frame that asked for it.
    if (Time::FrameCount() == waitFrame) return false;
    return wait.condition ? wait.condition() : Time::Now(wait.base) + FrameClock::kTolerance >= waitEnd;
}

void RunningRoutine::Resume() {
    innermost.resume();
    if (outermost.frame_.done()) isOver = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines_.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

// Stopping only marks: the routine may be the caller, so its frame is freed at the end of the engine's frame.
void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& routine : routines_) {
        if (routine->owner.Get() == &owner) routine->isOver = true;
    }
}

void RoutineRunner::StopThoseHidden() {
    for (const auto& routine : routines_) {
        if (!routine->owner || !routine->owner->node().IsShown()) routine->isOver = true;
    }
}

void RoutineRunner::ResumeDue(bool isEndOfFrame) {
    // A resumed routine may start others, so the index survives a growing vector, and the fixed
    // count leaves out newcomers, which have already run to their first wait.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (!routine.isOver && routine.wait.isEndOfFrame == isEndOfFrame && routine.IsDue()) routine.Resume();
    }
}

void RoutineRunner::EndFrame() {
    ResumeDue(true);
    std::erase_if(routines_, [](const auto& routine) { return routine->isOver; });
}

}  // namespace wk
