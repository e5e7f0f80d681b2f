/*
 * Wires the close and try-now buttons of a popup that opens a mode. Closing also takes the bottom
 * native panel down, and `LeaveDressUp` starts with that same `Hide` before it puts the
 * dressing-up screens and the characters away.
 */
#include "foundation/popups/UnlockModePopup.h"

#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

void UnlockModePopup::Awake() {
    OnTap(closeButton, [this] { Hide(); });
    OnTap(tryNowButton, [this] { TryNow(); });
}

void UnlockModePopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
}

void UnlockModePopup::LeaveDressUp() {
    Hide();
    Game().homeUI->Hide();
    Game().gameplayUI->Hide();
    Game().completeUI->Hide();
    Game().characterManager->node().SetActive(false);
}

}  // namespace wk
