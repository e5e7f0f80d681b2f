#include "scenes/pvp/UnitLook.h"

#include <algorithm>

#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/Node.h"

namespace wk {
namespace {

// In the arena's units, where a fighter's picture is about 0.75 wide and 1.2 tall.
/// Closer than this, two pictures cover each other's faces and rings.
constexpr float kCrowdedWithin = 1.15f;
/// How far a picture may stray from its fighter.
constexpr float kMostOffset = 1.4f;
/// Rivals lean apart harder, so that the two sides of a clash stay told apart.
constexpr float kRivalPush = 1.5f;
/// How hard a picture is pulled back onto its fighter, against the push of the crowd.
constexpr float kSettle = 0.2f;
/// Per second: how fast a picture follows the push; low enough that a thick crowd does not shake.
constexpr float kEase = 5;
/// Per second: the fastest a picture slides beside its fighter, so that the spread reads as a lean, not a jump.
constexpr float kMostSlide = 2.5f;
/// Per second: how fast a picture leans off a big monster's figure, faster than any crowd pushes it back on.
constexpr float kMostFigureSlide = 2 * kMostSlide;

bool IsUser(const CharacterGameplayPvp& unit) {
    return unit.typeCharacterGameplayPvp == TypeCharacterGameplayPvp::User;
}

/// Two pictures on the same spot part towards their own halves, and sideways by their order.
Vec2 TieBreak(const CharacterGameplayPvp& unit, bool isFirst) {
    return Normalized(Vec2{isFirst ? -0.5f : 0.5f, IsUser(unit) ? -1.0f : 1.0f});
}

Vec2 Clamped(Vec2 value, float most) {
    const float length = Length(value);
    return length > most ? value * (most / length) : value;
}

/// The offset that keeps the picture inside `ground`, or no further out than its fighter.
Vec2 OnGround(Vec2 at, Vec2 offset, const Rect& ground) {
    const Vec2 drawn = at + offset;
    return Vec2{std::clamp(drawn.x, std::min(ground.min.x, at.x), std::max(ground.max.x, at.x)),
                std::clamp(drawn.y, std::min(ground.min.y, at.y), std::max(ground.max.y, at.y))} -
           at;
}

/// The big monsters stand at the arena's sides, so a picture leaves one's figure sideways, towards the middle.
float InnerSide(const Rect& zone) { return zone.Centre().x < 0 ? zone.max.x : zone.min.x; }

}  // namespace

void UnitLook::OnEnable() {
    offset = {};
    look->position = {};
}

void UnitLook::Place() {
    ring->color = IsUser(*unit) ? userColor : enemyColor;
    // The fighter is mirrored to face left, and its drawing with it.
    look->position = {offset.x / node().scale.x, offset.y / node().scale.y};
    // What stands lower on the ground is drawn over what stands behind it.
    const float drawnY = node().position.y + offset.y;
    node().sorting = Sorting{SortingLayer::World, static_cast<int>(-drawnY * kPixelsPerUnit)};
}

void CrowdLook::LateUpdate() {
    inPlay_.clear();
    for (UnitLook* look : looks) {
        if (look->node().IsActive() && !look->unit->isDead) inPlay_.push_back(look);
    }
    Spread(std::min(1.0f, kEase * Time::Delta()));
    for (UnitLook* look : inPlay_) look->Place();
}

Vec2 CrowdLook::OffFigures(Vec2 drawn) const {
    for (const Node* monster : keepClear) {
        const Rect zone{monster->position + figure.min, monster->position + figure.max};
        if (zone.Contains(drawn)) drawn.x = InnerSide(zone);
    }
    return drawn;
}

void CrowdLook::Spread(float ease) {
    const bool isCrowding = battle && battle->isAttacking;
    drawn_.clear();
    for (const UnitLook* look : inPlay_) drawn_.push_back(look->node().position + look->offset);
    const float mostStep = kMostSlide * Time::Delta();
    for (size_t i = 0; i < inPlay_.size(); ++i) {
        UnitLook& look = *inPlay_[i];
        Vec2 push;
        for (size_t j = 0; isCrowding && j < inPlay_.size(); ++j) {
            if (j == i) continue;
            const Vec2 away = drawn_[i] - drawn_[j];
            const float distance = Length(away);
            if (distance >= kCrowdedWithin) continue;
            const CharacterGameplayPvp& unit = *look.unit;
            const bool isRival = IsUser(unit) != IsUser(*inPlay_[j]->unit);
            const Vec2 way = distance > 1e-4f ? away / distance : TieBreak(unit, i < j);
            push += way * ((kCrowdedWithin - distance) * (isRival ? kRivalPush : 1));
        }
        // Once the fight ends the crowd no longer pushes, and the pictures settle back onto their fighters.
        const Vec2 step = Clamped((push - look.offset * kSettle) * ease, mostStep);
        const Vec2 offset = Clamped(look.offset + (isCrowding ? step : -Clamped(look.offset, mostStep)), kMostOffset);
        const Vec2 at = look.node().position;
        look.offset = OnGround(at, offset, ground);
        // The big monsters stay in view however thick the crowd: a picture leans off them faster than it is pushed on.
        const Vec2 clear = OffFigures(at + look.offset) - at;
        if (isCrowding) look.offset += Clamped(clear - look.offset, kMostFigureSlide * Time::Delta());
    }
}

}  // namespace wk
