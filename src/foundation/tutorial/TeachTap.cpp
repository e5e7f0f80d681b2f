#include "foundation/tutorial/TeachTap.h"

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/UIBase.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr float kLeadInSeconds = 0.7f;

bool CanTeach(const UIBase& screen, const Button& button) {
    return screen.isOpenning && !screen.isHideRunning && button.node().IsShown();
}

}  // namespace

void TeachTap(UIBase& screen, Button& button, Vec2 handOffset) {
    if (!CanTeach(screen, button)) return;
    BlockInput(true);
    // The hand runs on real time, and so does its lead-in: a screen that stops game time must not keep the blocker on.
    Tweens::Delay(
        screen, kLeadInSeconds,
        [&screen, &button, handOffset] {
            BlockInput(false);
            if (!CanTeach(screen, button)) return;
            PointAt(button, handOffset, true);
        },
        TimeBase::Real);
}

void PointAt(Button& button, Vec2 handOffset, bool isShowMask) {
    Game().tutorialManager->AddComponentShowTut(button.node(), true);
    Game().tutorialManager->ShowClickObjectTo(button.node(), handOffset, isShowMask);
}

void EndTeaching(Button& button) {
    Game().tutorialManager->RemoveComponentShowTut(button.node());
    Game().tutorialManager->HideHand();
}

}  // namespace wk
