#pragma once

#include <functional>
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
    /// Also calls off a showing that waits for the popup to close.
    void Hide() override;

protected:
    /// Runs `setUp`, which gives the popup its text and callback, and shows it. While the popup still closes, both
    /// wait until it has closed, so that the closing one's callback gets its own answer and the new one is seen.
    void Request(std::function<void()> setUp);

private:
    std::function<void()> waiting_;
};

}  // namespace wk
