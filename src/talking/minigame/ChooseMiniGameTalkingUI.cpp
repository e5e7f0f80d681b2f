/*
 * Lets the player pick a mini game while the pet is kept from listening. Show marks the pet as
 * playing, parks both tiles off screen and slides them in; Hide undoes this.
 */
#include "talking/minigame/ChooseMiniGameTalkingUI.h"

#include "ads/display/BannerMrec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void ChooseMiniGameTalkingUI::Awake() {
    OnTap(backButton, [this] { LeaveForGameRoom([this] { Hide(); }); });
    OnTap(newModeButton, [] { ShowNotice(Translate("ComingSoon!")); });
    hitMouseButton->onClick.Add(this, &ChooseMiniGameTalkingUI::PlayHitMouse);
}

void ChooseMiniGameTalkingUI::Show() {
    // A second Show would park the tiles again and restart the slide.
    if (Opening()) return;
    UIBase::Show();
    TalkingManager& pet = TalkingManager::Instance();
    pet.isPlayingGame = true;
    pet.UpStateMicroTalkingManager(false);
    ParkTiles();
    StartRoutine(SlideTilesIn());

    const MainMonsterName monster = pet.monsterMainInfor.mainMonsterName;
    tvManAvatarHitMouseButtonObject->SetActive(monster == MainMonsterName::TVMan);
    catBananaAvatarHitMouseButtonObject->SetActive(monster == MainMonsterName::CatBanana);
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void ChooseMiniGameTalkingUI::Hide() {
    UIBase::Hide();
    ParkTiles();
    TalkingManager& pet = TalkingManager::Instance();
    // Must come before the microphone call, since MayListen refuses while the pet is playing.
    pet.isPlayingGame = false;
    pet.UpStateMicroTalkingManager(true);
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void ChooseMiniGameTalkingUI::PlayHitMouse() {
    PlaySound(Clips().tapPlayAudioClip);
    // Hidden first, because Hide clears isPlayingGame and asks for the microphone, which should
    // not happen once the game is up.
    Hide();
    MiniGames().hitMouseManager->Show();
    Game().dailyMissionPopup->AddPlayMiniGame(1);
}

void ChooseMiniGameTalkingUI::ParkTiles() {
    // Stops a slide still waiting on its first tile, which would otherwise send the second one in
    // after parking.
    StopAllRoutines();
    for (Node* tile : {&hitMouseButton->node(), &newModeButton->node()}) {
        Tweens::Kill(*tile);
        tile->SetWorldPosition({pointOutObject->WorldPosition().x, tile->WorldPosition().y});
    }
}

Routine ChooseMiniGameTalkingUI::SlideTilesIn() {
    constexpr float kSlideSeconds = 0.2f;
    co_await Tweens::MoveX(hitMouseButton->node(), 0, kSlideSeconds).Linear().Done();
    // Starts once the first tile has arrived. Nothing waits for it, so ParkTiles has to kill its
    // tween itself.
    Tweens::MoveX(newModeButton->node(), 0, kSlideSeconds).Linear();
}

}  // namespace wk
