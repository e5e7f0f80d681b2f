/*
 * Gives a dropped coin a random collider size when it is enabled, then re-sorts it by height every
 * tenth of a second, as it may still be moving, until it is disabled.
 */
#include "battle/smash/GoldDropInSmash.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

namespace wk {
namespace {

constexpr float kSmallestRadius = 0.8f;
constexpr float kLargestRadius = 4;
constexpr float kSortPeriod = 0.1f;
constexpr float kOrdersPerUnit = 100;
constexpr char kSort[] = "sort";

}  // namespace

// A height of -1.5 gives order 150 and a height of 2 gives -200.
int OrderOnFloor(float y) { return static_cast<int>(-y * kOrdersPerUnit); }

void GoldDropInSmash::OnEnable() {
    circleCollider2D->SetShape(Shape2D::Circle(Random::Range(kSmallestRadius, kLargestRadius) * kScale));
    InvokeRepeating(kSort, kSortPeriod, kSortPeriod, [this] {
        node().sorting = Sorting{SortingLayer::World, OrderOnFloor(node().WorldPosition().y)};
    });
}

void GoldDropInSmash::OnDisable() { CancelInvoke(kSort); }

}  // namespace wk
