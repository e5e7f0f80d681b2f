/*
 * Plays one animation forward in time and tells listeners about events, completion and
 * interruption. `Advance` counts in rounds of the duration, and `Progress` turns the time played
 * into the fraction for the pose.
 */
#include "engine/skeleton/TrackEntry.h"

namespace wk {

Wait TrackEntry::Done() const {
    // The weak pointer lets the entry go while someone waits, and a vanished entry counts as done.
    return Until([weak = weak_from_this()] {
        const auto entry = weak.lock();
        return !entry || entry->isDone_;
    });
}

void TrackEntry::Advance(float seconds) {
    const float before = trackTime;
    trackTime += seconds * timeScale;
    if (hasEnded_ && !loop) return;
    // Without an animation the duration is 0, so this must return before the divisions below.
    if (!animation_) {
        hasEnded_ = isDone_ = true;
        return;
    }

    const float from = before / Duration();
    const float to = trackTime / Duration();
    // A loop going from 1.9 to 2.2 raises the events up to 2, completes, then raises those from 2
    // on.
    const float end = loop ? std::floor(from) + 1 : 1;
    RaiseEvents(from, loop ? std::min(to, end) : to);
    if (to < end || isReplaced_) return;
    hasEnded_ = isDone_ = true;
    onComplete();
    if (loop) RaiseEvents(end, to);
}

void TrackEntry::RaiseEvents(float from, float to) {
    for (const SkeletonData::NamedEvent& event : animation_->events) {
        // The event's next occurrence at or after `from`: time 0.25 seen from 2 is due at 2.25. As
        // `to` is excluded, adjoining steps don't share an event.
        const float due = event.time + (loop ? std::max(0.0f, std::ceil(from - event.time)) : 0);
        // A listener may have started another animation.
        if (due >= from && due < to && !isReplaced_) onEvent(event.name);
    }
}

void TrackEntry::Interrupt() {
    if (std::exchange(isDone_, true)) return;
    // Its listeners have had their answer, even if it plays on when the skeleton is shown again.
    if (!loop) onComplete.Clear();
    // `hasEnded_` stays untouched, so the entry can still be advanced.
    onInterrupt();
}

float TrackEntry::Progress() const {
    const float rounds = trackTime / Duration();
    return loop ? rounds - std::floor(rounds) : Clamp01(rounds);
}

}  // namespace wk
