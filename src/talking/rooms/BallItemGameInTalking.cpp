/*
 * Lets the player drag and throw the ball, and tells the pet that it is being played with. Touch
 * events only record the finger, and FixedUpdate moves the body towards it. A throw raises the
 * game need, while the first grab starts a game that OnDisable ends.
 */
#include "talking/rooms/BallItemGameInTalking.h"

#include "engine/input/EventTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "foundation/Shortcuts.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void BallItemGameInTalking::Awake() {
    eventTrigger->onBeginDrag.Add(this, [this](const Touch& touch) { Grab(touch.position); });
    eventTrigger->onDrag.Add(this, [this](const Touch& touch) { positionFingerDragging = touch.position; });
    eventTrigger->onEndDrag.Add(this, [this](const Touch& touch) {
        // A cancelled touch lets go without a throw. If OnDisable has already ended the drag,
        // nothing is thrown either.
        if (std::exchange(isDragging, false) && touch.phase != TouchPhase::Canceled) Throw(touch.position);
    });
    rigidbody2D->node().Get<Collider2D>()->onCollisionEnter.Add(this, [this](const Collision2D& collision) {
        const std::string& tag = collision.other->node().tag;
        if (tag == "Ground" || tag == "Box") PlaySound(Clips().ballCollisionAudioClip);
    });
}

void BallItemGameInTalking::Grab(Vec2 finger) {
    isDragging = true;
    positionFingerDragging = finger;
    rigidbody2D->Stop();
    TalkingManager& pet = TalkingManager::Instance();
    pet.isPlayingItemGame = true;
    pet.UpStateMicroTalkingManager(false);
    onGrab();
    if (!std::exchange(isPushEventFB, true)) LogEvent(DataGame::fbPLAY_BALL_FUN);
}

void BallItemGameInTalking::FixedUpdate() {
    if (!isDragging) return;
    // The step is capped, so the ball lags behind a quick finger. Throw takes its direction from
    // that lag.
    rigidbody2D->MovePosition(MoveTowards(rigidbody2D->Position(), positionFingerDragging, speed * Time::kFixedStep));
}

void BallItemGameInTalking::Throw(Vec2 finger) {
    const Vec2 direction = Normalized(finger - rigidbody2D->Position());
    // A ball that has caught up with the finger has no direction, so it is just let go and earns
    // nothing. Otherwise the distance does not matter, only the direction.
    if (direction == Vec2{}) return;
    rigidbody2D->Stop();
    rigidbody2D->AddForce(direction * power);
    TalkingManager::Instance().UpGameStatusWithPlayItemGame();
}

void BallItemGameInTalking::OnDisable() {
    isDragging = false;
    rigidbody2D->Stop();
    isPushEventFB = false;
    if (TalkingManager* pet = TalkingManager::Find()) {
        // The flag must fall before the listener is switched on, since listening is refused during
        // a game. The pet may already be gone here, hence Find.
        pet->isPlayingItemGame = false;
        pet->UpStateMicroTalkingManager(true);
    }
}

}  // namespace wk
