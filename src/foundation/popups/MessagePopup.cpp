/*
 * Shows a text popup one request at a time. Request applies its set-up at once, or parks it in
 * `waiting_` during a close, for Show to run later.
 */
#include "foundation/popups/MessagePopup.h"

#include "engine/ui/Text.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

void MessagePopup::ShowWithText(std::string_view text) {
    Request([this, text = std::string(text)] { valueText->SetText(text); });
}

void MessagePopup::Request(std::function<void()> setUp) {
    if (IsClosing()) {
        waiting_ = std::move(setUp);
        ShowWhenClosed();
        return;
    }
    // As over an open popup, the newest request wins.
    waiting_ = {};
    setUp();
    // Over an open popup this returns early, and the set-up has already replaced the text.
    Show();
}

void MessagePopup::Show() {
    if (Opening()) return;
    // Emptied before it runs, so no later Show repeats it.
    if (waiting_) std::exchange(waiting_, {})();
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
    Surroundings::SetVoiceListener(false);
}

void MessagePopup::Hide() {
    waiting_ = {};
    UIBase::Hide();
    Surroundings::SetAlbumControl(true);
    Surroundings::SetBottomNativePanel(false);
    Surroundings::SetVoiceListener(true);
}

}  // namespace wk
