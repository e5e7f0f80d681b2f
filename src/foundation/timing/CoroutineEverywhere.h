#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace wk {

/// Runs routines that must outlive the screen, or the scene, that starts them.
class CoroutineEverywhere : public Component {
public:
    /// Made at first use.
    static CoroutineEverywhere& Instance();

    /// Waits on real time.
    RoutineHandle WaitingWithSecond(float second, Callback callFinish);
    RoutineHandle WaitingWithCondition(std::function<bool()> waitUntil, Callback callFinish);
    /// Frames are counted from the start of the app, not from the call.
    RoutineHandle WaitingWithPassFrame(int numberOfFrame, Callback callFinish);
    void StopCoroutineEverywhere(const RoutineHandle& routine) { routine.Stop(); }

    /// Polls once a frame, from the next frame on.
    static Routine WaitingWithConditionCorotine(std::function<bool()> waitUntil, Callback callFinish);
};

}  // namespace wk
