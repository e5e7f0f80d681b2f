/*
 * Asks for the bottom native panel on opening. TryNow leaves the dress-up under black and enters
 * the pet's mode in the food room.
 */
#include "talking/screen/UnlockTalkingPopup.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void UnlockTalkingPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    Surroundings::SetBottomNativePanel(true);
}

void UnlockTalkingPopup::TryNow() {
    FadeBlack([this] {
        LeaveDressUp();
        TalkingManager::Instance().Enter(StatusTalking::Food);
    });
}

}  // namespace wk
