/*
 * Switches the bricks on and off at random in an endless routine until StopShowing ends it and
 * leaves them dark.
 */
#include "battle/mix/BrickLightShowing.h"

#include "engine/core/Random.h"

namespace wk {

void BrickLightShowing::StartShowing() {
    // Without this, a second call would leave two flickers running over the same bricks.
    StopAllRoutines();
    StartRoutine(Flicker());
}

void BrickLightShowing::StopShowing() {
    StopAllRoutines();
    for (Node* brick : bricks) brick->SetActive(false);
}

Routine BrickLightShowing::Flicker() {
    for (;;) {
        // Draws 0 or 1, so each brick is lit half of the time on average.
        for (Node* brick : bricks) brick->SetActive(Random::Range(0, 2) == 0);
        co_await Seconds(secondDelayChangeState);
    }
}

}  // namespace wk
