#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/DataGame.h"

namespace wk {

/// Counts one more second played in `nameMode`, and logs an event at every full minute.
void CountSecondInMode(int& secondInMode, std::string_view nameMode,
                       std::string_view eventPattern = DataGame::fbTIME_MODE_NameMode_Minute);

/// Counts the seconds for which it is live and logs an event at every full minute.
class TimingPlayMode : public Component {
public:
    /// In `eventPattern`, {0} is the mode's name and {1} the minutes.
    explicit TimingPlayMode(std::string nameMode, std::string eventPattern = DataGame::fbTIME_MODE_NameMode_Minute)
        : nameMode_(std::move(nameMode)), eventPattern_(std::move(eventPattern)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountSecond();

    std::string nameMode_;
    std::string eventPattern_;
    int secondInMode_ = 0;
};

}  // namespace wk
