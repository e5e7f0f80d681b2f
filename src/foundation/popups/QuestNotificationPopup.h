#pragma once

#include <functional>

#include "foundation/popups/MessagePopup.h"

namespace wk {

/// A question to answer with yes or no.
class QuestNotificationPopup : public MessagePopup {
public:
    /// Runs once, when the popup has closed.
    using Answer = std::function<void(bool isOk)>;

    Button* closeButton = nullptr;

    void ShowWithTextCallback(std::string_view text, Answer callbackHided);
    /// Keeps the text.
    void ShowWithCallback(Answer callbackHided);
    void Show() override;

protected:
    void Awake() override;
    void CallHided() override;

private:
    Answer callbackHided_;
    bool isOk_ = false;
};

}  // namespace wk
