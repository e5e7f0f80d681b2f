#include "battle/pvp/PvpTutorial.h"

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {

void TeachPvpTap(Button& button, Vec2 handOffset, bool isShowMask, Callback tapped) {
    TutorialManager* tutorial = Game().tutorialManager;
    tutorial->AddComponentShowTut(button.node(), true);
    tutorial->ShowClickObjectTo(button.node(), handOffset, isShowMask);
    button.onClick.Add(tutorial, [tutorial, &button, tapped = std::move(tapped)] {
        button.onClick.Remove(tutorial);
        tutorial->RemoveComponentShowTut(button.node());
        tutorial->HideHand();
        tapped();
    });
}

void LogPvpTutorialStep(int step) { LogEvent(DataGame::fb_TUT_STEP_X, ThreeDigits(step)); }

}  // namespace wk
