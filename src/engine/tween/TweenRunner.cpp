/*
 * Advances tweens by elapsed time. `Update` adds the frame's time to a tween and calls `RunTo`,
 * which waits out the delay, reads the start value once, plays through whole rounds and then shows
 * the rest. A sequence is a tween with steps: `Show` passes the time on to them through the same
 * `RunTo`, and `Rewind` readies them for the next round. Callbacks can end a tween midway, so
 * `IsActive` is asked again before going on.
 */
#include "engine/tween/TweenRunner.h"

#include <limits>

#include "engine/scene/FrameClock.h"

namespace wk {

void TweenState::RunTo(double time) {
    time += FrameClock::kTolerance - delay;
    if (!IsActive() || time < 0) return;
    if (!std::exchange(hasBegun, true)) {
        const float distance = begin ? begin() : 0;
        // Until here `duration` holds the speed: a distance of 300 at 100 a second becomes 3
        // seconds.
        if (isSpeedBased) duration = duration > 0 ? distance / duration : 0;
        if (!BeginRound()) return;
    }

    const bool isEndless = loops == kForever && duration > 0;
    // One long frame can span several rounds: with 3 loops of 2 seconds, time 5 ends two rounds
    // and leaves 1 second for the third.
    while ((isEndless || loop + 1 < loops) && time >= duration * (loop + 1)) {
        if (!steps.empty()) Show(duration);
        if (!IsActive()) return;
        ++loop;
        Rewind();
        if (!BeginRound()) return;
    }

    const double timeInLoop = time - duration * loop;
    Show(std::min(timeInLoop, duration));
    if (!IsActive() || timeInLoop < duration) return;
    isOver = true;
    Call(onComplete);
}

bool TweenState::BeginRound() {
    if (onRound) onRound();
    return IsActive();
}

void TweenState::Show(double timeInLoop) {
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) steps[i].tween->RunTo(timeInLoop - steps[i].at);
    if (apply) {
        const float progress = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
        const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
        apply(Evaluate(ease, isReturning ? 1 - progress : progress));
    }
}

void TweenState::Rewind() {
    for (const Step& step : steps) {
        step.tween->isOver = false;
        step.tween->loop = 0;
        step.tween->Rewind();
    }
}

void TweenState::Complete() {
    // With infinite time the round loop of an endless tween would not end, so that tween is left
    // alone.
    if (loops != kForever) RunTo(std::numeric_limits<double>::infinity());
}

std::shared_ptr<TweenState> TweenRunner::Make(const Object& target, float seconds) {
    const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
    tween->target = &target;
    tween->duration = std::max(seconds, 0.0f);
    tween->birthFrame = Time::FrameCount();
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Select(const std::function<bool(const TweenState&)>& test) const {
    std::vector<std::shared_ptr<TweenState>> selected;
    for (const auto& tween : tweens_) {
        if (tween->IsActive() && !tween->isInSequence && test(*tween)) selected.push_back(tween);
    }
    return selected;
}

void TweenRunner::Update() {
    // Callbacks may make tweens and so grow the list, hence the index and the count taken
    // beforehand.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        // The time of the frame in which it was made had passed before that.
        if (tween.isInSequence || tween.isPaused || tween.birthFrame == Time::FrameCount()) continue;
        tween.elapsed += Time::Delta(tween.base);
        tween.RunTo(tween.elapsed);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive() || tween->isInSequence; });
}

}  // namespace wk
