#include "foundation/GameManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/TransitionUI.h"

namespace wk {

void GameManager::HandlePhase(PhaseGame phase) {
    phaseGame = phase;
    switch (phase) {
        case PhaseGame::Home: EnterHome(); break;
        case PhaseGame::Edit: EnterEdit(); break;
        case PhaseGame::Show: EnterShow(); break;
        case PhaseGame::Album: EnterAlbum(); break;
    }
}

void GameManager::EnterHome() {
    PlayMusic(Flag(DataGame::isChangeMusic_FBRemote) ? Clips().gameplayMusicAudioClip : Clips().homeMusicAudioClip);
}

void GameManager::EnterEdit() {
    PlayMusic(Clips().gameplayMusicAudioClip);
    const std::string turnEvent = Format(DataGame::fbPLAY_TURN_XXX, ThreeDigits(turnPlay));
    if (!Prefs().HasKey(turnEvent)) {
        LogEvent(turnEvent);
        SetFlag(turnEvent);
    }
}

void GameManager::EnterShow() {
    transitionUI->Show([] {});
}

void GameManager::EnterAlbum() {}

}  // namespace wk
