#include "foundation/popups/QuestNotificationPopup.h"

#include "foundation/Shortcuts.h"

namespace wk {

void QuestNotificationPopup::Awake() {
    OnTap(okButton, [this] {
        isOk_ = true;
        Hide();
    });
    OnTap(closeButton, [this] { Hide(); });
}

void QuestNotificationPopup::ShowWithTextCallback(std::string_view text, Answer callbackHided) {
    callbackHided_ = std::move(callbackHided);
    ShowWithText(text);
}

void QuestNotificationPopup::ShowWithCallback(Answer callbackHided) {
    callbackHided_ = std::move(callbackHided);
    Show();
}

void QuestNotificationPopup::Show() {
    if (!Opening()) isOk_ = false;
    MessagePopup::Show();
}

void QuestNotificationPopup::CallHided() {
    UIBase::CallHided();
    CallOnce(callbackHided_, isOk_);
}

}  // namespace wk
