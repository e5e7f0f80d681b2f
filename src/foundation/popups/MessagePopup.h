#pragma once

#include <string_view>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// What the notice and the question share: a text, an OK button, and quiet beneath them while they are up.
class MessagePopup : public UIBase {
public:
    Button* okButton = nullptr;
    Text* valueText = nullptr;

    void ShowWithText(std::string_view text);
    void Show() override;
    void Hide() override;
};

}  // namespace wk
