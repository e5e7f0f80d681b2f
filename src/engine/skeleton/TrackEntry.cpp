#include "engine/skeleton/TrackEntry.h"

namespace wk {

Wait TrackEntry::Done() const {
    return Until([weak = weak_from_this()] {
        const auto entry = weak.lock();
        return !entry || entry->isDone_;
    });
}

void TrackEntry::Advance(float seconds) {
    const float before = trackTime;
    trackTime += seconds * timeScale;
    if (hasEnded_ && !loop) return;
    if (!animation_) {
        hasEnded_ = isDone_ = true;
        return;
    }

    const float from = before / Duration();
    const float to = trackTime / Duration();
    RaiseEvents(from, to);
    const bool hasReachedEnd = loop ? std::floor(to) > std::floor(from) : to >= 1;
    if (hasReachedEnd && !isReplaced_) {
        hasEnded_ = isDone_ = true;
        onComplete();
    }
}

void TrackEntry::RaiseEvents(float from, float to) {
    for (const SkeletonData::NamedEvent& event : animation_->events) {
        const float due = event.time + (loop ? std::max(0.0f, std::ceil(from - event.time)) : 0);
        // A listener may have started another animation.
        if (due >= from && due < to && !isReplaced_) onEvent(event.name);
    }
}

void TrackEntry::Interrupt() {
    if (std::exchange(isDone_, true)) return;
    // Its listeners have had their answer, even if it plays on when the skeleton is shown again.
    if (!loop) onComplete.Clear();
    onInterrupt();
}

float TrackEntry::Progress() const {
    const float rounds = trackTime / Duration();
    return loop ? rounds - std::floor(rounds) : Clamp01(rounds);
}

}  // namespace wk
