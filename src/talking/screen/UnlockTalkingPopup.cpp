#include "talking/screen/UnlockTalkingPopup.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void UnlockTalkingPopup::Awake() {
    OnTap(closeButton, [this] { Hide(); });
    OnTap(tryNowButton, [this] { FadeBlack([this] { EnterKitchen(); }); });
}

void UnlockTalkingPopup::Show() {
    UIBase::Show();
    Surroundings::SetBottomNativePanel(true);
}

void UnlockTalkingPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
}

void UnlockTalkingPopup::EnterKitchen() {
    Hide();
    // DRESSUP-HIDE
    TalkingManager::Instance().Enter(StatusTalking::Food);
}

}  // namespace wk
