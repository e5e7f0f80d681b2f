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

void TimingPlayMode::CountSecond() {
    constexpr int kSecondsPerMinute = 60;
    if (++secondInMode_ % kSecondsPerMinute != 0) return;
    LogEvent(eventPattern_, nameMode_, ThreeDigits(secondInMode_ / kSecondsPerMinute));
}

}  // namespace wk
