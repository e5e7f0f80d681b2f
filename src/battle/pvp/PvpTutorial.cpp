/*
 * Ties one tap on a PvP button to a tutorial step: the hand is put on the button, and a listener
 * keyed by the tutorial manager ends the lesson on the tap.
 */
#include "battle/pvp/PvpTutorial.h"

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {

void TeachPvpTap(Button& button, Vec2 handOffset, bool isShowMask, Callback tapped) {
    TutorialManager* tutorial = Game().tutorialManager;
    PointAt(button, handOffset, isShowMask);
    button.onClick.Add(tutorial, [tutorial, &button, tapped = std::move(tapped)] {
        button.onClick.Remove(tutorial);
        EndTeaching(button);
        tapped();
    });
}

void LogPvpTutorialStep(int step) { LogEvent(DataGame::fb_TUT_STEP_X, ThreeDigits(step)); }

}  // namespace wk
