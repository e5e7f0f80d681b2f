#include "foundation/popups/MessagePopup.h"

#include "engine/ui/Text.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

void MessagePopup::ShowWithText(std::string_view text) {
    valueText->SetText(std::string(text));
    Show();
}

void MessagePopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
    Surroundings::SetVoiceListener(false);
}

void MessagePopup::Hide() {
    UIBase::Hide();
    Surroundings::SetAlbumControl(true);
    Surroundings::SetBottomNativePanel(false);
    Surroundings::SetVoiceListener(true);
}

}  // namespace wk
