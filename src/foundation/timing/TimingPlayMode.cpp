/*
 * Listens to the ticks of `TimingManager` while enabled. The count is kept across a disable, so a
 * later enable carries on from it.
 */
#include "foundation/timing/TimingPlayMode.h"

#include "foundation/Shortcuts.h"
#include "foundation/timing/TimingManager.h"

namespace wk {

void TimingPlayMode::OnEnable() {
    TimingManager::Instance().callbackNextSecond.Add(this, &TimingPlayMode::CountSecond);
}

void TimingPlayMode::OnDisable() {
    if (auto* timing = TimingManager::Find()) timing->callbackNextSecond.Remove(this);
}

void CountSecondInMode(int& secondInMode, std::string_view nameMode, std::string_view eventPattern) {
    constexpr int kSecondsPerMinute = 60;
    // The count goes up before the test: 59 becomes 60 and logs minute 1, while 61 logs nothing.
    if (++secondInMode % kSecondsPerMinute != 0) return;
    LogEvent(eventPattern, nameMode, ThreeDigits(secondInMode / kSecondsPerMinute));
}

void TimingPlayMode::CountSecond() { CountSecondInMode(secondInMode_, nameMode_, eventPattern_); }

}  // namespace wk
