/*
 * Puts a quit question between the close button and the end of the game, and gives the pet back
 * its microphone when the screen hides.
 */
#include "talking/hitmouse/HitMouseUI.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/QuestNotificationPopup.h"
#include "foundation/popups/Surroundings.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

namespace {

void AskToQuit() {
    DRUtility::SetPauseGame(TagTimeScaleSet::HitMouse);
    MiniGames().askQuitPopup->ShowWithCallback([](bool quits) {
        if (quits) {
            // The result is asked for while this pause still holds; the resume below runs for
            // either answer.
            MiniGames().hitMouseManager->ShowResult();
        } else {
            AfterInterstitial({});
        }
        DRUtility::SetResumeGame(TagTimeScaleSet::HitMouse);
    });
}

}  // namespace

void HitMouseUI::Awake() { OnTap(closeButton, AskToQuit); }

void HitMouseUI::CallShowed() {
    UIBase::CallShowed();
    Surroundings::OfferConsent();
}

void HitMouseUI::Hide() {
    UIBase::Hide();
    TalkingManager& pet = TalkingManager::Instance();
    // Cleared before the microphone is asked for, as MayListen refuses while it is set.
    pet.isPlayingGame = false;
    pet.UpStateMicroTalkingManager(true);
    pet.UpGameStatusWithPlayGame();
}

}  // namespace wk
