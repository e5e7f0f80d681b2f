/*
 * Holds the two timed pieces of the main monster's attacks: a lightning strike made of fixed
 * waits, and the flight of a missile along waypoints.
 */
#include "battle/pvp/arena/MainMonsterMoves.h"

#include "engine/anim/ParticleSystem.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kUntilSparksSeconds = 0.15f;
constexpr float kUntilLightningSeconds = 0.65f;
constexpr float kThunderSeconds = 0.3f;

}  // namespace

Routine MainMonsterMoves::CallLightning(ParticleSystem* onHand, ParticleSystem* lightning, Callback struck) {
    co_await Seconds(kUntilSparksSeconds);
    onHand->Play();
    co_await Seconds(kUntilLightningSeconds);
    lightning->Play();
    PlaySound(Clips().thunderPvpAudioClip);
    Call(struck);
    co_await Seconds(kThunderSeconds);
}

Tween MainMonsterMoves::Fly(Node& missile, const Node& start, const std::vector<Node*>& waypoints, float speed,
                            bool turnsAlong) {
    // The waypoints are read once, at launch; moving them later doesn't bend the path.
    std::vector<Vec2> points;
    for (const Node* waypoint : waypoints) points.push_back(waypoint->WorldPosition());
    missile.SetWorldPosition(start.WorldPosition());
    // The speed sets the time: 9 units at 18 take 0.5 seconds.
    return Tweens::Path(missile, std::move(points), speed, turnsAlong).SpeedBased().Linear();
}

}  // namespace wk
