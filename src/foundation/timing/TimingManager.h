#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Singleton.h"

namespace wk {

/// Ticks once a real second, also while the game is paused. What a frame adds beyond the second is dropped.
class TimingManager : public Singleton<TimingManager> {
public:
    Event<> callbackNextSecond;
    Event<float> callbackNextSecondHaveTimePlaying;

protected:
    void Update() override;

private:
    // A float would stop counting whole frames after some days of play.
    double timePlayingGame_ = 0;
    double timePlayingGameOld_ = 0;
};

}  // namespace wk
