/*
 * Raises both events once at least a second has built up since the last tick: frames of 0.4 s tick
 * at 1.2, then at 2.4.
 */
#include "foundation/timing/TimingManager.h"

#include "engine/scene/Time.h"

namespace wk {

void TimingManager::Update() {
    timePlayingGame_ += Time::Delta(TimeBase::Real);
    if (timePlayingGame_ - timePlayingGameOld_ < 1) return;
    timePlayingGameOld_ = timePlayingGame_;
    callbackNextSecond();
    callbackNextSecondHaveTimePlaying(static_cast<float>(timePlayingGame_));
}

}  // namespace wk
