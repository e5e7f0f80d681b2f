#include "scenes/pvp/UnitLook.h"

#include <algorithm>

#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/Node.h"

namespace wk {
namespace {

// In the arena's units, where a fighter's picture is about 0.75 wide.
/// Closer than this, two pictures cover each other.
constexpr float kCrowdedWithin = 0.85f;
/// How far a picture may stray from its fighter.
constexpr float kMostOffset = 0.6f;
/// Rivals lean apart harder, so that the two sides of a clash stay told apart.
constexpr float kRivalPush = 1.6f;
/// Per second: how fast a picture follows its push.
constexpr float kEase = 6;

/// Each side draws towards its own half when two stand on the same spot.
Vec2 HomeWay(const CharacterGameplayPvp& unit) {
    return unit.typeCharacterGameplayPvp == TypeCharacterGameplayPvp::User ? Vec2{0, -1} : Vec2{0, 1};
}

}  // namespace

void UnitLook::OnEnable() {
    offset_ = {};
    look->position = {};
}

Vec2 UnitLook::Push() const {
    const GameplayPvp* battle = node().Parent()->Get<GameplayPvp>();
    if (!battle || !battle->isAttacking) return {};
    Vec2 push;
    const Vec2 at = node().position;
    for (const auto* units :
         {&battle->characterGameplayPvpUsingUserList, &battle->characterGameplayPvpUsingEnemyList}) {
        for (const CharacterGameplayPvp* other : *units) {
            if (other == unit) continue;
            const Vec2 away = at - other->node().position;
            const float distance = Length(away);
            if (distance >= kCrowdedWithin) continue;
            const bool isRival = other->typeCharacterGameplayPvp != unit->typeCharacterGameplayPvp;
            const Vec2 way = distance > 1e-4f ? away / distance : HomeWay(*unit);
            const float weight = (kCrowdedWithin - distance) / kCrowdedWithin * (isRival ? kRivalPush : 1);
            push += way * weight;
        }
    }
    const float length = Length(push);
    return length > kMostOffset ? push * (kMostOffset / length) : push;
}

void UnitLook::LateUpdate() {
    ring->color = unit->typeCharacterGameplayPvp == TypeCharacterGameplayPvp::User ? userColor : enemyColor;
    offset_ = Lerp(offset_, Push(), std::min(1.0f, kEase * Time::Delta()));
    // The fighter is mirrored to face left, and its drawing with it.
    look->position = {offset_.x / node().scale.x, offset_.y / node().scale.y};
    // What stands lower on the ground is drawn over what stands behind it.
    const float drawnY = node().position.y + offset_.y;
    node().sorting = Sorting{SortingLayer::World, static_cast<int>(-drawnY * kPixelsPerUnit)};
}

}  // namespace wk
