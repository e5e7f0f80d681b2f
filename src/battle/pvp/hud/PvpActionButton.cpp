/*
 * Handles taps on a lockable battle button: outside the attack a tap is dropped without a sound,
 * otherwise the tap sound plays and Use runs.
 */
#include "battle/pvp/hud/PvpActionButton.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

void PvpActionButton::Awake() {
    button->onClick.Add(this, [this] {
        if (!Pvp().gameplayPvp->isAttacking) return;
        PlayTap();
        Use();
    });
}

void PvpActionButton::SetLock(bool isLocked) {
    button->node().alpha = isLocked ? kLockedAlpha : 1;
    // Dimming alone would not stop taps.
    button->node().takesInput = !isLocked;
    lockObject->SetActive(isLocked);
}

}  // namespace wk
