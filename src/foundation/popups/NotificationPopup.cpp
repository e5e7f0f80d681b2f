/*
 * A message with an OK button that reports back after it has closed.
 */
#include "foundation/popups/NotificationPopup.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void NotificationPopup::Awake() {
    OnTap(okButton, [this] { Hide(); });
}

void NotificationPopup::ShowWithTextCallback(std::string_view text, Callback callbackHided) {
    // Over an open popup the new callback replaces the old one, which then doesn't run.
    Request([this, text = std::string(text), callbackHided = std::move(callbackHided)]() mutable {
        valueText->SetText(text);
        callbackHided_ = std::move(callbackHided);
    });
}

void NotificationPopup::CallHided() {
    UIBase::CallHided();
    CallOnce(callbackHided_);
}

}  // namespace wk
