#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ScrollView;
class Text;

/// The coin shop: one free helping a day, and the same again for every video.
class ShopUI : public UIBase {
public:
    int freeRewardAdsCoin = 0;
    Text* freeRewardAdsCoinText = nullptr;
    Button* closeButton = nullptr;
    ScrollView* scrollRect = nullptr;
    Button* freeButton = nullptr;
    Node* freeNotiIconObject = nullptr;
    // The two faces of the free button.
    Node* freeInFreeRewardButtonObject = nullptr;
    Node* adsInFreeRewardButtonObject = nullptr;

    void Show() override;
    void ShowJumpToCoin();
    /// Also sets the notice on the home screen's shop button.
    void UpdateStateFreeCoinButton();
    void ApplicationFocus(bool hasFocus);

protected:
    void Awake() override;

private:
    void TakeCoins();
    void Close();
};

}  // namespace wk
