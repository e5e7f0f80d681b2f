#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class DateTime;
class Text;

/// Counts down to the daily refresh while it is shown, and says when a new list is due.
class RemainShowTime : public Component {
public:
    /// The time of day, in hours: 5.5 is half past five.
    float hourRefresh = 0;
    /// The preference that holds when the list was drawn.
    std::string dateValueResetStr = "ValueResetStr";
    Text* timeText = nullptr;
    Event<> callbackRefresh;

    void UpdateRefreshMission();
    /// Stamps the list as drawn now, and saves the store.
    void SetTimeRefresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsDue(DateTime lastDraw, DateTime now) const;
    DateTime NextRefresh(DateTime lastDraw, DateTime now) const;
    /// The refresh time on the date of `day`, or so many days later.
    DateTime RefreshOn(DateTime day, int daysLater = 0) const;
    int Hour() const { return static_cast<int>(hourRefresh); }
};

}  // namespace wk
