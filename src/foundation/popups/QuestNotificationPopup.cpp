/*
 * Asks a question and reports the answer after the popup has closed. OK and close both hide it,
 * and `isOk_` carries the difference to CallHided.
 */
#include "foundation/popups/QuestNotificationPopup.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void QuestNotificationPopup::Awake() {
    OnTap(okButton, [this] {
        // Set before Hide, as closing leads to CallHided, which reads it.
        isOk_ = true;
        Hide();
    });
    OnTap(closeButton, [this] { Hide(); });
}

void QuestNotificationPopup::ShowWithTextCallback(std::string_view text, Answer callbackHided) {
    Request([this, text = std::string(text), callbackHided = std::move(callbackHided)]() mutable {
        valueText->SetText(text);
        callbackHided_ = std::move(callbackHided);
    });
}

void QuestNotificationPopup::ShowWithCallback(Answer callbackHided) {
    Request([this, callbackHided = std::move(callbackHided)]() mutable { callbackHided_ = std::move(callbackHided); });
}

void QuestNotificationPopup::Show() {
    // Only a fresh opening resets the answer, so any close without OK counts as no.
    if (!Opening()) isOk_ = false;
    MessagePopup::Show();
}

void QuestNotificationPopup::CallHided() {
    UIBase::CallHided();
    CallOnce(callbackHided_, isOk_);
}

}  // namespace wk
