/*
 * Keeps the lobby's monster performing while the component is enabled. After a short idle, an
 * endless loop picks lightning or a rocket at random, waits for it to finish, pauses and picks
 * again. Perform plays each move once and then falls back to a random idle. Both boosters end in
 * ShowDame, which takes its numbers from the pool.
 */
#include "battle/pvp/lobby/MainMonsterInLobby.h"

#include "battle/pvp/arena/MainMonsterMoves.h"
#include "battle/pvp/lobby/DameHitPvpUI.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kFirstPauseSeconds = 0.5f;
constexpr float kPauseSeconds = 1.5f;
constexpr int kLightningHits = 4;
constexpr float kLightningHitSeconds = 0.15f;
constexpr int kLightningDameStep = 10'000;
constexpr int kLightningDameSteps = 8;
constexpr float kRocketSpeed = 10;
constexpr int kRocketDame = 1'000'000;
constexpr float kDameScatter = 0.15f;
constexpr float kDameSeconds = 1.5f;

}  // namespace

void MainMonsterInLobby::OnDisable() {
    // The component can be disabled in mid-flight, so the tween is ended and the rocket hidden
    // before the next showing.
    Tweens::Kill(*rocketObject);
    rocketObject->SetActive(false);
}

void MainMonsterInLobby::SetIdleMainMonster() {
    using MainMonsterMoves::kIdles;
    const int idles = static_cast<int>(std::size(kIdles));
    // The upper bound is left out of the draw. With three idles it yields 0 to 3, where 3 lies
    // past the table and stands for the cheer.
    const int draw = Random::Range(0, idles + 1);
    skeletonGraphic->SetAnimation(draw < idles ? kIdles[draw] : MainMonsterMoves::kCheer, true);
}

Routine MainMonsterInLobby::UseBoosterIEnum() {
    co_await EndOfFrame();
    SetIdleMainMonster();
    co_await Seconds(kFirstPauseSeconds);
    for (;;) {
        Routine demonstration = Random::Range(0, 2) == 1 ? ShowLightning() : ShowRocket();
        co_await demonstration;
        co_await Seconds(kPauseSeconds);
    }
}

TrackEntry& MainMonsterInLobby::Perform(std::string_view animation) {
    TrackEntry& entry = skeletonGraphic->SetAnimation(animation, false);
    entry.onComplete.Add(this, &MainMonsterInLobby::SetIdleMainMonster);
    return entry;
}

Routine MainMonsterInLobby::ShowLightning() {
    Perform(MainMonsterMoves::kRaiseHammer);
    // The numbers run as a routine of their own, so the callback returns at once while the hits
    // are still being counted out.
    const Callback struck = [this] { StartRoutine(ShowLightningDame()); };
    co_await MainMonsterMoves::CallLightning(lightningOnHandFX, lightningFX, struck);
}

Routine MainMonsterInLobby::ShowLightningDame() {
    // One draw serves all the hits: a 3 shows 30,000 four times, 0.15 seconds apart.
    const int dame = Random::Range(1, kLightningDameSteps + 1) * kLightningDameStep;
    for (int hit = 0; hit < kLightningHits; ++hit) {
        ShowDame(dame);
        co_await Seconds(kLightningHitSeconds);
    }
}

Routine MainMonsterInLobby::ShowRocket() {
    // At least one path is needed, because at() throws on an empty list.
    const ObjectRocket& path = ObjectRocketList.at(Random::Index(ObjectRocketList));
    // Cleared before the animation starts, as it still holds true from the last rocket and the
    // wait below would pass at once. Whichever event the animation sends first counts as the shot.
    hasFired_ = false;
    Perform(MainMonsterMoves::kFireRocket).onEvent.Add(this, [this](std::string_view) { hasFired_ = true; });
    co_await Until([this] { return hasFired_; });

    PlaySound(Clips().vellantStartPvpAudioClip);
    rocketObject->SetActive(true);
    const Tween flight =
        MainMonsterMoves::Fly(*rocketObject, *posSpawnRocket, path.objectRocketArray, kRocketSpeed * Scaler(), true);
    co_await flight.Done();

    PlaySound(Clips().vellantExplosionPvpAudioClip);
    rocketObject->SetActive(false);
    // The explosion is placed where the flight ended; hiding the rocket does not move it.
    rocketExplosionFX->node().SetWorldPosition(rocketObject->WorldPosition());
    rocketExplosionFX->Play();
    ShowDame(kRocketDame);
    co_await RealSeconds(MainMonsterMoves::kRocketBlastSeconds);
}

void MainMonsterInLobby::ShowDame(int dame) {
    // Up to 0.15 either way on both axes keeps equal numbers from lying exactly on top of each
    // other.
    const Vec2 scatter{Random::Range(-kDameScatter, kDameScatter), Random::Range(-kDameScatter, kDameScatter)};
    dameHitPvpUIPooling->ShowDame(dame, pointShowDame->WorldPosition() + scatter, kDameSeconds);
}

}  // namespace wk
