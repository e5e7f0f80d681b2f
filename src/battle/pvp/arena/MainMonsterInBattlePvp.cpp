/*
 * Plays the main monster's moves and times the moment at which their damage callback runs. A skill
 * or booster starts through Perform, which marks the monster busy until the animation completes or
 * is interrupted. Bomb and rocket leave on an animation event and call back after the flight and a
 * short blast delay; the Thor booster runs on fixed waits instead. Idling renews itself by a named
 * timer, which the other animations cancel before they start.
 */
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"

#include "battle/pvp/arena/MainMonsterMoves.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/EffectPooling.h"

namespace wk {
namespace {

constexpr char kIdleTimer[] = "SetIdleMainMonster";
constexpr float kIdleSeconds = 5;
constexpr float kBombSpeed = 8;
constexpr float kBombTurnSeconds = 0.5f;
constexpr float kBombBlastSeconds = 0.1f;
constexpr float kRocketSpeed = 18;

}  // namespace

void MainMonsterInBattlePvp::OnDisable() {
    // Without this, a monster switched off in the middle of a move could come back still marked
    // busy.
    isAttacking = false;
    stateMainMonster = StateMainMonsterBattlePvp::None;
}

void MainMonsterInBattlePvp::SetIdleMainMonster() {
    if (stateMainMonster != StateMainMonsterBattlePvp::Idle || isAttacking) return;
    skeletonAnimation->SetAnimation(MainMonsterMoves::kIdles[Random::Index(MainMonsterMoves::kIdles)], true);
    // Keeps a single timer pending, even if this is called again before the five seconds are up.
    CancleInvokeIdle();
    Invoke(kIdleTimer, kIdleSeconds, [this] { SetIdleMainMonster(); });
}

void MainMonsterInBattlePvp::CancleInvokeIdle() { CancelInvoke(kIdleTimer); }

void MainMonsterInBattlePvp::WalkTo(const Node& point, float speed) {
    CancleInvokeIdle();
    skeletonAnimation->SetAnimation("Walk", true);
    // The tween works in the parent's units, so the world speed is divided by its scale: 6 at a
    // scale of 2 is 3 local units a second.
    Tweens::LocalMoveY(node(), point.position.y, speed / node().Parent()->WorldScale().y)
        .SpeedBased()
        .Linear()
        .OnComplete([this] { SetIdleMainMonster(); });
}

void MainMonsterInBattlePvp::Cheer() {
    CancleInvokeIdle();
    skeletonAnimation->SetAnimation(MainMonsterMoves::kCheer, true);
}

TrackEntry& MainMonsterInBattlePvp::Perform(std::string_view animation) {
    CancleInvokeIdle();
    TrackEntry& entry = skeletonAnimation->SetAnimation(animation, false);
    // Set after SetAnimation, because replacing an older entry can fire its onInterrupt, which
    // clears the flag.
    isAttacking = true;
    entry.onInterrupt.Add(this, [this] { isAttacking = false; });
    entry.onComplete.Add(this, [this] {
        isAttacking = false;
        SetIdleMainMonster();
    });
    return entry;
}

void MainMonsterInBattlePvp::UserSkillBomAttack(Callback callback) {
    if (isAttacking) return;
    // The event's name is ignored: each event in the animation throws a bomb with its own damage.
    Perform(MainMonsterMoves::kThrowBomb).onEvent.Add(this, [this, callback = std::move(callback)](std::string_view) {
        ThrowBomb(callback);
    });
}

void MainMonsterInBattlePvp::UserBoosterRocketAttack(Callback callback) {
    if (isAttacking) return;
    Perform(MainMonsterMoves::kFireRocket).onEvent.Add(this, [this, callback = std::move(callback)](std::string_view) {
        FireRocket(callback);
    });
}

void MainMonsterInBattlePvp::UserBoosterThorAttack(Callback callback) {
    if (isAttacking) return;
    Perform(MainMonsterMoves::kRaiseHammer);
    StartRoutine(Strike(std::move(callback)));
}

void MainMonsterInBattlePvp::ThrowBomb(const Callback& callback) {
    Node& bomb = boomPooling->GetObjectInPooling();
    const Tween spin = Tweens::RotateBy(bomb.Child(0), 360, kBombTurnSeconds).Linear().SetLoops(kForever);
    // The lambda holds a copy of `callback`, since the reference may be gone by the time the bomb
    // lands.
    MainMonsterMoves::Fly(bomb, *boomSpawnObject, boomPosPaths, kBombSpeed, false).OnComplete([=, this, &bomb] {
        PlaySound(Clips().bomExplosionPvpAudioClip);
        // The spin loops forever, so it has to end before the pooled bomb is used again.
        spin.Kill();
        bomb.SetActive(false);
        if (!IsLive()) return;
        boomExplosionFXPooling->PlayAt(bomb.WorldPosition());
        Tweens::Delay(*this, kBombBlastSeconds, callback);
    });
}

void MainMonsterInBattlePvp::FireRocket(const Callback& callback) {
    PlaySound(Clips().vellantStartPvpAudioClip);
    Node& rocket = rocketPooling->GetObjectInPooling();
    MainMonsterMoves::Fly(rocket, *rocketSpawnObject, rocketPosPaths, kRocketSpeed, true)
        .OnComplete([=, this, &rocket] {
            PlaySound(Clips().vellantExplosionPvpAudioClip);
            rocket.SetActive(false);
            if (!IsLive()) return;
            rocketExplosionFXPooling->PlayAt(rocket.WorldPosition());
            Tweens::Delay(*this, MainMonsterMoves::kRocketBlastSeconds, callback, TimeBase::Real);
        });
}

Routine MainMonsterInBattlePvp::Strike(Callback callback) {
    co_await MainMonsterMoves::CallLightning(lightingOnHandFX, lightingFX);
    // Runs when CallLightning has ended, about 1.1 seconds in (0.15 + 0.65 + 0.3), not as the
    // lightning falls.
    Call(callback);
}

}  // namespace wk
