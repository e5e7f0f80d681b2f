#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// Offers coins for a video when the balance is too low.
class EarnCoinsPopup : public UIBase {
public:
    int coinGetted = 20;
    Button* getCoinAdsButton = nullptr;
    Button* closeButton = nullptr;
    Text* detailText = nullptr;
    Text* valueInButtonGetCoinText = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace wk
