/*
 * Starts its waits on one component below the persistent node, so they do not depend on the
 * caller's node. Waiting for a frame is a wait on a condition with a ready-made test.
 */
#include "foundation/timing/CoroutineEverywhere.h"

#include "engine/core/RunState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace wk {

namespace {

struct Runner {
    Handle<CoroutineEverywhere> instance;
};

Routine CallAfter(float seconds, Callback callback) {
    co_await RealSeconds(seconds);
    Call(callback);
}

}  // namespace

CoroutineEverywhere& CoroutineEverywhere::Instance() {
    auto& instance = RunState<Runner>().instance;
    // The handle is tested at each call, so an instance that was destroyed is replaced by a new
    // one.
    if (!instance) instance = &Scenes::Persistent().AddChild("CorotineEveryWhere").Add<CoroutineEverywhere>();
    return *instance;
}

RoutineHandle CoroutineEverywhere::WaitingWithSecond(float second, Callback callFinish) {
    return StartRoutine(CallAfter(second, std::move(callFinish)));
}

RoutineHandle CoroutineEverywhere::WaitingWithCondition(std::function<bool()> waitUntil, Callback callFinish) {
    return StartRoutine(WaitingWithConditionCorotine(std::move(waitUntil), std::move(callFinish)));
}

RoutineHandle CoroutineEverywhere::WaitingWithPassFrame(int numberOfFrame, Callback callFinish) {
    // With 100 passed at frame 40, the callback comes at frame 101; passed at frame 250, it comes
    // in the next frame.
    return WaitingWithCondition([numberOfFrame] { return Time::FrameCount() > numberOfFrame; }, std::move(callFinish));
}

Routine CoroutineEverywhere::WaitingWithConditionCorotine(std::function<bool()> waitUntil, Callback callFinish) {
    // The frame is awaited before the first test, so the callback never runs inside the caller's
    // own call.
    do {
        co_await NextFrame();
    } while (!waitUntil());
    Call(callFinish);
}

}  // namespace wk
