/*
 * Takes a component through waking, enabling and disabling, and starts its routines and timed
 * calls. `Refresh` is the one place here that compares the wanted state with `isLive_` and calls
 * the hooks, so calling it again without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/RunState.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace wk {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (isAwake_) Refresh();
}

void Component::Refresh() {
    // `isAwake_` is set only once the node is shown. `Awake` runs before the state is worked out,
    // so it may still switch the component off.
    if (node_->IsShown() && !std::exchange(isAwake_, true)) Awake();
    const bool isLive = isEnabled_ && node_->IsShown();
    // Stored before the hooks run, so a hook that calls `SetEnabled` meets the new state.
    if (std::exchange(isLive_, isLive) == isLive) return;
    if (isLive) {
        Service<World>().List(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return node_->IsShown() ? Service<RoutineRunner>().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() { Service<RoutineRunner>().StopAllOf(*this); }

void Component::Invoke(std::string_view name, float delay, Callback callback) {
    Tweens::Delay(*this, delay, std::move(callback)).SetId(Tweens::IdOf(*this, name));
}

// One tween a call, as there may be thousands of them.
void Component::InvokeRepeating(std::string_view name, float delay, float period, Callback callback) {
    const std::shared_ptr<TweenState> calls = Service<TweenRunner>().Make(*this, period);
    calls->delay = delay;
    calls->loops = kForever;
    calls->onRound = std::move(callback);
    // The same id as in `Invoke`, so `CancelInvoke` ends both kinds.
    calls->id = Tweens::IdOf(*this, name);
}

void Component::CancelInvoke(std::string_view name) { Tweens::Kill(Tweens::IdOf(*this, name)); }

}  // namespace wk
