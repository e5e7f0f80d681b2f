#pragma once

#include "battle/smash/traps/TrapName.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ItemSmash;

/// The controls over the arena: home and the three traps.
class SmashUI : public UIBase {
public:
    Button* homeButton = nullptr;
    ItemSmash* stickItem = nullptr;
    ItemSmash* sawItem = nullptr;
    ItemSmash* gManItem = nullptr;
    /// One of the buttons has been used since the screen was shown.
    bool clickUi = false;

    void Show() override;
    void SetDisableAllItem();
    /// Shows or hides the home button, for marketing captures.
    void SetStateUI(bool isState);
    ItemSmash& ItemOf(TrapName trap) const;

protected:
    void Start() override;

private:
    void GoHome();
};

}  // namespace wk
