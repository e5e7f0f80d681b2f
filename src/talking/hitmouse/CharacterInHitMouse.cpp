/*
 * Moves the hammering monster to the tapped lane and lets it strike. Hit shows the strike pose,
 * reports the struck area to HitMouseManager and starts Recover, which brings back the idle pose
 * and then allows the next hit. OnEnable must have chosen the poses before that, as SetStriking
 * uses them unchecked.
 */
#include "talking/hitmouse/CharacterInHitMouse.h"

#include "foundation/Shortcuts.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/StrikeArea.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void CharacterInHitMouse::OnEnable() {
    // All four go off first, so no pose of the other monster stays visible.
    for (Node* pose : {tvManIdleCharacterObject, tvManHitCharacterObject, catBananaIdleCharacterObject,
                       catBananaHitCharacterObject}) {
        pose->SetActive(false);
    }
    const bool isTvMan = TalkingManager::Instance().monsterMainInfor.mainMonsterName == MainMonsterName::TVMan;
    idleCharacterObject_ = isTvMan ? tvManIdleCharacterObject : catBananaIdleCharacterObject;
    hitCharacterObject_ = isTvMan ? tvManHitCharacterObject : catBananaHitCharacterObject;
    // Cleared here so that a strike left unfinished cannot block the first hit.
    isHitting_ = false;
    SetStriking(false);
}

void CharacterInHitMouse::MoveTo(float x) { node().SetWorldPosition({x, node().WorldPosition().y}); }

void CharacterInHitMouse::Hit(float x) {
    if (isHitting_) return;
    isHitting_ = true;
    // The move comes before the strike, whose area is centred on where pointHitMouse stands
    // afterwards.
    MoveTo(x);
    SetStriking(true);
    MiniGames().hitMouseManager->Strike({pointHitMouse->WorldPosition(), StrikeArea::kRadius * Scaler()});
    PlaySound(Clips().dapChuotAudioClip);
    StartRoutine(Recover());
}

void CharacterInHitMouse::SetStriking(bool isStriking) {
    idleCharacterObject_->SetActive(!isStriking);
    hitCharacterObject_->SetActive(isStriking);
    buaOfHitCharacterObject->SetActive(isStriking);
}

Routine CharacterInHitMouse::Recover() {
    co_await Seconds(delayBetween);
    SetStriking(false);
    // With the default delays a new hit is taken 0.15 + 0.05 = 0.2 seconds after the last; taps in
    // between are dropped, not queued.
    co_await Seconds(delay);
    isHitting_ = false;
}

}  // namespace wk
