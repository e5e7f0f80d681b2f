/*
 * Moves a creature up its lane and ends its run in one of two ways. A strike calls Die, which
 * reports the hit and fades the body; reaching a finish trigger releases it at once and reports a
 * pass. isLive guards both, so one run cannot end twice.
 */
#include "talking/hitmouse/MouseBase.h"

#include "engine/gfx/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

void MouseBase::Start() { speed *= Scaler(); }

void MouseBase::Spawn(Vec2 pointSpawn, int lane) {
    numberLine = lane;
    node().SetWorldPosition(pointSpawn);
    SetLive(true);
}

void MouseBase::Release() {
    // Tweens go first, or a running fade could overwrite the white restored below for the next
    // spawn.
    Tweens::Kill(node());
    Tweens::Kill(*dieSR);
    SetLive(false);
    dieSR->color = kWhite;
    node().SetActive(false);
}

void MouseBase::Die() {
    if (!isLive) return;
    // Reported while the creature is still live; SetLive below turns its collider off.
    MiniGames().hitMouseManager->MouseHit(*this);
    PlaySound(Clips().chuotChetAudioClip);
    SetLive(false);
    StartRoutine(FadeAway());
}

void MouseBase::Update() {
    if (!isLive) return;
    node().SetWorldPosition(node().WorldPosition() + Vec2{0, speed * Time::Delta()});
    const Rect body = boxCollider->WorldRect();
    for (const Node* trigger : triggers) {
        // The loop goes on after a trigger has released the creature; OnTrigger's own isLive check
        // stops a second pass.
        if (body.Overlaps(trigger->WorldRect())) OnTrigger(*trigger);
    }
}

void MouseBase::OnTrigger(const Node& trigger) {
    if (!isLive || trigger.tag != kFinishTag) return;
    Release();
    HitMouseManager& game = *MiniGames().hitMouseManager;
    game.ReleaseMouse(*this);
    game.MousePass();
}

void MouseBase::SetLive(bool isAlive) {
    isLive = isAlive;
    boxCollider->SetActive(isAlive);
    liveObject->SetActive(isAlive);
    dieSR->node().SetActive(!isAlive);
    if (shadowSR) shadowSR->SetActive(isAlive);
}

Routine MouseBase::FadeAway() {
    constexpr float kLyingSeconds = 0.2f;
    constexpr float kFadeSeconds = 0.4f;
    constexpr float kGoneSeconds = 0.1f;
    co_await Seconds(kLyingSeconds);
    // With the waits around it, the body is gone 0.7 s after the strike.
    co_await Tweens::Fade(*dieSR, 0, kFadeSeconds).Linear().Done();
    co_await Seconds(kGoneSeconds);
    Release();
}

MouseBase& MouseBasePooling::Spawn(Vec2 position, int numberLine) {
    MouseBase& mouse = GetObjectInPooling();
    mouse.Spawn(position, numberLine);
    return mouse;
}

}  // namespace wk
