/*
 * Gives callers a light handle on a tween whose state is shared with the runner. Copies of a
 * handle act on the same tween, and the setters write to that state and return a handle, so calls
 * can be chained. A sequence is a tween too, with other tweens placed at times along its own
 * state. The functions at the end reach tweens without a handle, by id or by target.
 */
#include "engine/tween/Tween.h"

#include "engine/core/RunState.h"
#include "engine/tween/TweenRunner.h"

namespace wk {
namespace {

auto WithId(std::string_view id) {
    return Service<TweenRunner>().Select([id](const TweenState& tween) { return tween.id == id; });
}

// Compares addresses, so only tweens made for this very object match.
auto WithTarget(const Object& target) {
    return Service<TweenRunner>().Select([&target](const TweenState& tween) { return tween.target.Get() == &target; });
}

// The setters can be const because they alter the shared state, not the handle. They need a handle
// that has one, unlike IsActive, Complete and Kill, which accept an empty handle.
template <class Field, class Value>
Tween With(const std::shared_ptr<TweenState>& state, Field TweenState::*field, Value&& value) {
    (*state).*field = std::forward<Value>(value);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return With(state_, &TweenState::ease, ease); }
Tween Tween::SetTime(TimeBase base) const { return With(state_, &TweenState::base, base); }
Tween Tween::SetId(std::string_view id) const { return With(state_, &TweenState::id, id); }
Tween Tween::SetDelay(float seconds) const { return With(state_, &TweenState::delay, seconds); }
Tween Tween::SpeedBased() const { return With(state_, &TweenState::isSpeedBased, true); }
Tween Tween::OnComplete(Callback callback) const { return With(state_, &TweenState::onComplete, std::move(callback)); }

Tween Tween::SetLoops(int count, LoopType type) const {
    state_->loopType = type;
    return With(state_, &TweenState::loops, count);
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Complete() const {
    if (state_) state_->Complete();
}

// Only marks the tween as over; the value stays where it had got to.
void Tween::Kill() const {
    if (state_) state_->isOver = true;
}

// The wait holds its own copy of the handle, so the state outlives the caller's. An empty handle
// counts as done.
Wait Tween::Done() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object& owner) : Tween(Service<TweenRunner>().Make(owner, 0)) {}

// Starts at the end of the longest step so far, which need not be the one added last.
Sequence& Sequence::Append(const Tween& tween) { return Insert(static_cast<float>(state_->duration), tween); }

// Starts together with the step added last. After appending 2 seconds and then 1, joining 3 starts
// at 2 and the sequence lasts 5.
Sequence& Sequence::Join(const Tween& tween) {
    return Insert(state_->steps.empty() ? 0 : static_cast<float>(state_->steps.back().at), tween);
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    tween.state_->isInSequence = true;
    state_->steps.push_back({at, tween.state_});
    // The length is read once, here, so whatever affects it has to be set before the tween is
    // added.
    state_->duration = std::max(state_->duration, at + tween.state_->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Tweens::Delay(*state_->target, seconds, nullptr)); }

// A delay of 0 seconds at the current end, whose completion makes the call.
Sequence& Sequence::AppendCallback(Callback callback) {
    return Append(Tweens::Delay(*state_->target, 0, std::move(callback)));
}

namespace Tweens {

Tween Delay(const Object& owner, float seconds, Callback callback, TimeBase base) {
    return Tween(Service<TweenRunner>().Make(owner, seconds)).SetTime(base).OnComplete(std::move(callback));
}

void Complete(std::string_view id) {
    for (const auto& tween : WithId(id)) tween->Complete();
}

void Complete(const Object& target) {
    for (const auto& tween : WithTarget(target)) tween->Complete();
}

void Kill(std::string_view id) {
    for (const auto& tween : WithId(id)) tween->isOver = true;
}

void Kill(const Object& target) {
    for (const auto& tween : WithTarget(target)) tween->isOver = true;
}

// Marks the tweens found now; one given the same id later is not paused.
void Pause(std::string_view id) {
    for (const auto& tween : WithId(id)) tween->isPaused = true;
}

void Resume(std::string_view id) {
    for (const auto& tween : WithId(id)) tween->isPaused = false;
}

bool IsTweening(std::string_view id) { return !WithId(id).empty(); }

// Object 42 with the suffix "fade" gives "42fade", so different objects can use the same suffix.
std::string IdOf(const Object& object, std::string_view suffix) {
    return std::to_string(object.InstanceId()).append(suffix);
}

}  // namespace Tweens
}  // namespace wk
