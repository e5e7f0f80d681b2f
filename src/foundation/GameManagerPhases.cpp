/*
 * Moves the game between its four phases by showing the screens of the new one and hiding the
 * others. HandlePhase records the phase and passes control to one Enter method, which also sets
 * the music and the monster's stage. The completion screen differs: its ad call comes first and
 * its screens change inside the transition's callback.
 */
#include "ads/AdsManager.h"
#include "ads/display/BannerCollapsible.h"
#include "dressup/album/AlbumManager.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/home/HomeUIOld.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/GameManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/screen/TransitionUI.h"

namespace wk {

void GameManager::HandlePhase(PhaseGame phase) {
    // Set before the Enter method runs, so code called from there already sees the new phase.
    phaseGame = phase;
    homeUIOld->Hide();
    switch (phase) {
        case PhaseGame::Home: EnterHome(); break;
        case PhaseGame::Edit: EnterEdit(); break;
        case PhaseGame::Show: EnterShow(); break;
        case PhaseGame::Album: EnterAlbum(); break;
    }
}

void GameManager::EnterHome() {
    PlayMusic(Flag(DataGame::isChangeMusic_FBRemote) ? Clips().gameplayMusicAudioClip : Clips().homeMusicAudioClip);
    completeUI->Hide();
    gameplayUI->Hide();
    homeUI->ShowWhenClosed();
    if (albumManager) albumManager->Hide();
    characterManager->node().SetActive(true);
    characterManager->HandleShowAtHome();
}

void GameManager::EnterEdit() {
    PlayMusic(Clips().gameplayMusicAudioClip);
    // The event name doubles as the preference key, so re-entering the editor on the same turn
    // logs nothing.
    const std::string turnEvent = Format(DataGame::fbPLAY_TURN_XXX, ThreeDigits(turnPlay));
    if (!Prefs().HasKey(turnEvent)) {
        LogEvent(turnEvent);
        SetFlag(turnEvent);
    }
    homeUI->Hide();
    completeUI->Hide();
    gameplayUI->ShowWhenClosed();
    if (albumManager) albumManager->Hide();
    characterManager->node().SetActive(true);
    characterManager->HandleShowStartEdit();
}

void GameManager::EnterShow() {
    if (albumManager) albumManager->Hide();
    Surroundings::OfferConsent();
    // The request to skip has to stand before ShowCollab is called, or it would miss this turn's
    // ad.
    if (!Flag(DataGame::isCompleteShowButtonTutorialAlbumInComplete) ||
        CompleteUI::IsClickButtonSmashInCompleteTutorial()) {
        Ads().SetIgnoreCollabShowingOneTurn();
    }
    Ads().ShowCollab(PositionShowCollab::Completed_Screen, false);
    // The editor stays up until the transition runs this callback, which hides the swap of
    // screens.
    transitionUI->Show([this] {
        BannerCollapsible::Instance().SetContinueToShowLoadDone();
        gameplayUI->Hide();
        completeUI->ShowWhenClosed();
        characterManager->node().SetActive(true);
        characterManager->HandleShowDance();
    });
}

void GameManager::EnterAlbum() {
    PlayMusic(completeUI->GetRandomCompleteMusic());
    completeUI->Hide();
    gameplayUI->Hide();
    homeUI->Hide();
    if (albumManager) albumManager->Show();
    // Home, the editor and the completion screen each switch this node on again, so the album can
    // turn it off without restoring it.
    characterManager->node().SetActive(false);
}

}  // namespace wk
