/*
 * Derives the drawing order from height every 0.1 s while enabled: y 1.5 gives -1500 and y -2
 * gives 2000. Fractions are cut off, so heights under 0.001 apart may tie.
 */
#include "talking/hitmouse/SortLayerByYHitMouse.h"

#include "engine/scene/Node.h"

namespace wk {

namespace {

constexpr char kSortCall[] = "Sort";
constexpr float kSortPeriod = 0.1f;
constexpr float kOrderPerUnit = -1000;

}  // namespace

void SortLayerByYHitMouse::OnEnable() {
    InvokeRepeating(kSortCall, kSortPeriod, kSortPeriod, [this] { Sort(); });
}

void SortLayerByYHitMouse::OnDisable() { CancelInvoke(kSortCall); }

void SortLayerByYHitMouse::Sort() {
    node().sorting = Sorting{SortingLayer::World, static_cast<int>(node().WorldPosition().y * kOrderPerUnit)};
}

}  // namespace wk
