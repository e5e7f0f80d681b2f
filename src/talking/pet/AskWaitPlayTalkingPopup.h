#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// The furious pet sulks for a minute, unless the player pays or watches a video.
class AskWaitPlayTalkingPopup : public UIBase {
public:
    static constexpr int secondWait = 60;
    static constexpr int coinCanSkip = 100;

    Text* detailText = nullptr;
    Text* skipWithCoinText = nullptr;
    Button* skipWithCoinButton = nullptr;
    Button* skipWithAdsButton = nullptr;
    Button* homeButton = nullptr;

    void Show() override;
    void Hide() override;
    /// The wait is still running.
    static bool CheckWaitPlay();
    /// Starts the countdown from what is left of the wait.
    void UpdateData();
    /// Ends the wait and calms the pet.
    void HandleHide();

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SkipWithCoins();
    void GoHome();
    void ShowSecondsLeft(int seconds);

    bool isPaying_ = false;
};

}  // namespace wk
