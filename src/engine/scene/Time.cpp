/*
 * Advances real and game time by a frame's length and answers the Time queries from one shared
 * FrameClock.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/scene/FrameClock.h"

namespace wk {
namespace {

constexpr float kLongestGameFrame = 0.1f;

FrameClock& Frames() { return Service<FrameClock>(); }

}  // namespace

void FrameClock::Advance(float seconds) {
    ++frame;
    realDelta = seconds;
    // The cap comes before the scale: a 0.5 s frame at scale 0.5 adds 0.05 s of game time but 0.5
    // s of real time.
    gameDelta = std::min(seconds, kLongestGameFrame) * scale;
    realTime += realDelta;
    gameTime += gameDelta;
    unstepped += gameDelta;
}

// Called repeatedly, it pays out whole steps and keeps the rest: 0.05 gives two steps and leaves
// about 0.01.
bool FrameClock::TakeFixedStep() {
    if (unstepped < Time::kFixedStep) return false;
    unstepped -= Time::kFixedStep;
    return true;
}

float Time::Delta(TimeBase base) { return base == TimeBase::Game ? Frames().gameDelta : Frames().realDelta; }
double Time::Now(TimeBase base) { return base == TimeBase::Game ? Frames().gameTime : Frames().realTime; }
int Time::FrameCount() { return Frames().frame; }
float Time::Scale() { return Frames().scale; }
void Time::SetScale(float scale) { Frames().scale = scale; }

}  // namespace wk
