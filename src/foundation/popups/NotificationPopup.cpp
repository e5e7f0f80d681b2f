#include "foundation/popups/NotificationPopup.h"

#include "foundation/Shortcuts.h"

namespace wk {

void NotificationPopup::Awake() {
    OnTap(okButton, [this] { Hide(); });
}

void NotificationPopup::ShowWithTextCallback(std::string_view text, Callback callbackHided) {
    callbackHided_ = std::move(callbackHided);
    ShowWithText(text);
}

void NotificationPopup::CallHided() {
    UIBase::CallHided();
    CallOnce(callbackHided_);
}

}  // namespace wk
