#pragma once

#include "engine/core/Callback.h"
#include "foundation/popups/MessagePopup.h"

namespace wk {

class NotificationPopup : public MessagePopup {
public:
    /// `callbackHided` runs once, when the popup has closed.
    void ShowWithTextCallback(std::string_view text, Callback callbackHided);

protected:
    void Awake() override;
    void CallHided() override;

private:
    Callback callbackHided_;
};

}  // namespace wk
