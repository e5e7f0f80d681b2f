/*
 * Declares the shop's popup screen, which holds pointers to its food list, back button and two
 * pools of floating texts, and overrides the show, hide and start hooks.
 */
#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ControllEndhancedListFoodShop;
class CurrencyUpTextPooling;
class TextPooling;

/// The food shop, a popup over the kitchen.
class ShopTalkingUI : public UIBase {
public:
    ControllEndhancedListFoodShop* controllEndhancedListFoodShop = nullptr;
    Button* backButton = nullptr;
    TextPooling* textPooling = nullptr;
    CurrencyUpTextPooling* coinUpTextPooling = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Start() override;
};

}  // namespace wk
