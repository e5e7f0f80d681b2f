/*
 * Keeps the state of started coroutines and the runner that resumes them, with Update for ordinary
 * waits and EndFrame for those at the end of the frame.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace wk {

/// A started routine, with the routines it is waiting in.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine);

    bool IsDue() const;
    void Resume();

    Handle<Component> owner;
    Routine outermost;
    // What Resume continues: the routine that made the latest wait, which may be nested inside
    // outermost.
    std::coroutine_handle<> innermost;
    Wait wait;
    double waitEnd = 0;
    int waitFrame = 0;
    bool isOver = false;
};

class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void StopThoseHidden();

    void Update() { ResumeDue(false); }
    void EndFrame();
    void Clear() { routines_.clear(); }

private:
    void ResumeDue(bool isEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace wk
