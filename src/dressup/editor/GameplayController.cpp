/*
 * Turns touches into movement of the view's drag target. Grab settles the part, then stores its
 * anchor and its distance from the finger; Drag places the part from those two, so it relies on a
 * Grab before it. Without a drag target, touches do nothing.
 */
#include "dressup/editor/GameplayController.h"

#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kLowest = -1.2f;
constexpr float kHighest = 3.99f;

Node* Target() {
    const CharacterManager& view = *Game().characterManager;
    return view.canDragging ? view.objectDrag : nullptr;
}

}  // namespace

void GameplayController::Awake() {
    eventTrigger->onDown.Add(this, &GameplayController::Grab);
    eventTrigger->onDrag.Add(this, &GameplayController::Drag);
}

void GameplayController::UpdatePosObjectFirstSet() {
    if (const Node* part = Target()) posObjectFirstSet_ = part->Parent()->WorldPosition();
}

void GameplayController::Grab(const Touch& touch) {
    const Node* part = Target();
    if (!part) return;
    // A part that is still unfolding has no proper place yet.
    Tweens::Complete(*part->Parent());
    UpdatePosObjectFirstSet();
    offset_ = part->WorldPosition() - touch.position;
}

void GameplayController::Drag(const Touch& touch) {
    Node* part = Target();
    if (!part) return;
    // The range reaches to either side, so it is doubled: a reach of 0.5 at a scaler of 1 gives a
    // box 1 wide.
    Vec2 place = Rect::Around(posObjectFirstSet_, sizeRangeCanDrag * (2 * Scaler())).Clamp(touch.position + offset_);
    // Applied after the box, so these limits win where the box reaches past them.
    place.y = std::clamp(place.y, kLowest, kHighest);
    part->SetWorldPosition(place);
}

}  // namespace wk
