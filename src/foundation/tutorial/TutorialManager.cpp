/*
 * Plays a looping hand that shows a tap or a drag over nodes. Each Show method passes through
 * `Begin`, which ends the former lesson, stores the new targets and switches on the blocker and,
 * if asked, the mask; then it starts one endless loop made of the steps `Appear`, `Pose`, `Glide`
 * and `Vanish`. The loops read target positions anew in each round, so the hand follows a target
 * that moves. Lifting a node above the mask is separate: `HideHand` does not undo it, so the
 * caller must pair the add with a remove.
 */
#include "foundation/tutorial/TutorialManager.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"

namespace wk {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPoseSeconds = 0.3f;
constexpr float kPressedScale = 0.9f;
constexpr float kClickPressDegrees = 30;
constexpr float kDragStartDegrees = -30;
constexpr float kDragReleaseDegrees = -31;

// The shared id is how `HideHand` finds the hand's tweens; one started without it would go on
// moving the hand after the lesson has ended.
Tween AsHandTween(const Tween& tween) { return tween.Linear().Real().SetId(TutorialManager::nameHandAction); }

}  // namespace

void TutorialManager::ShowClickObjectTo(Node& objectTarget, Vec2 offset, bool isShowMask) {
    Begin({&objectTarget}, isShowMask);
    StartRoutine(LoopClicks({offset * Scaler()}, false));
}

void TutorialManager::ShowClickObjectsTo(std::vector<TutorialConfigObjectClick>& tutorialConfigObjectClicks,
                                         bool isShowMask) {
    std::vector<Handle<Node>> targets;
    std::vector<Vec2> offsets;
    for (TutorialConfigObjectClick& click : tutorialConfigObjectClicks) {
        click.offset *= Scaler();
        targets.push_back(click.objectTarget);
        offsets.push_back(click.offset);
    }
    Begin(std::move(targets), isShowMask);
    StartRoutine(LoopClicks(std::move(offsets), true));
}

void TutorialManager::ShowDragObjectTo(Node& objectStart, Node& objectTarget, bool isShowMask) {
    Begin({&objectStart, &objectTarget}, isShowMask);
    StartRoutine(LoopDrag());
}

void TutorialManager::ShowDragObjectsTo(Node& objectStart, const std::vector<Node*>& objectTargets, bool isShowMask,
                                        float speed) {
    std::vector<Handle<Node>> stops{&objectStart};
    stops.insert(stops.end(), objectTargets.begin(), objectTargets.end());
    Begin(std::move(stops), isShowMask);
    StartRoutine(LoopPath(speed == 0 ? speedMoveHand : speed));
}

void TutorialManager::HideHand() {
    isShowing = false;
    maskObject->SetActive(false);
    ignoreTouchObject->SetActive(false);
    StopAllRoutines();
    Tweens::Kill(nameHandAction);
    pointHand->SetActive(false);
}

void TutorialManager::SetInActiveIgnoreTouch() { ignoreTouchObject->SetActive(false); }

void TutorialManager::AddComponentShowTut(Node& objectAdd, bool hasInteractive) {
    // `try_emplace` keeps the first entry, so lifting a node twice does not overwrite its own
    // sorting with the lifted one.
    sortingBeforeLift_.try_emplace(objectAdd.InstanceId(), objectAdd.sorting);
    objectAdd.sorting = Sorting{SortingLayer::UI, kLiftOrder, hasInteractive};
}

void TutorialManager::RemoveComponentShowTut(Node& objectAdd) {
    // Taking the entry out lets a later lift save afresh. A node that was never lifted has no
    // entry and stays as it is.
    if (const auto lift = sortingBeforeLift_.extract(objectAdd.InstanceId())) objectAdd.sorting = lift.mapped();
}

void TutorialManager::Update() {
    if (isShowing && HasLostTarget()) HideHand();
}

void TutorialManager::Begin(std::vector<Handle<Node>> targets, bool isShowMask) {
    // This stops the component's routines, so two loops never drive one hand. For the same reason
    // `StartRoutine` must come after `Begin`, not before.
    HideHand();
    targets_ = std::move(targets);
    isShowing = true;
    callbackStartShow();
    ignoreTouchObject->SetActive(true);
    maskObject->SetActive(isShowMask);
}

/// A destroyed target can never be touched, so nothing else would lift the blocker. A hidden one may come back.
bool TutorialManager::HasLostTarget() const {
    return std::ranges::any_of(targets_, [](const Node* target) { return target == nullptr; });
}

/// A target may go between this frame's update and the routine's step; the hand then stays where it is.
Vec2 TutorialManager::TargetPosition(std::size_t index) const {
    const Node* target = targets_[index];
    return (target ? target : pointHand)->WorldPosition();
}

Routine TutorialManager::LoopClicks(std::vector<Vec2> offsets, bool restsAfterRound) {
    for (;;) {
        for (std::size_t index = 0; index < offsets.size(); ++index) {
            co_await Appear(TargetPosition(index) + offsets[index], 0);
            co_await Pose(kClickPressDegrees, kPressedScale);
            co_await Pose(0, 1);
            co_await Vanish(true);
        }
        // `Vanish` has already waited the same delay, so with 0.5 the hand is away for half a
        // second between targets and a full second between rounds.
        if (restsAfterRound) co_await RealSeconds(delayBetweenShowHand);
    }
}

Routine TutorialManager::LoopDrag() {
    for (;;) {
        // The end is fixed before the hand appears, about half a second ahead of the glide (0.2 to
        // fade in, 0.3 to press). `LoopPath` instead reads each stop just before gliding to it.
        const Vec2 end = TargetPosition(1);
        co_await Appear(TargetPosition(0), kDragStartDegrees);
        co_await Pose(0, kPressedScale);
        co_await Glide(end, speedMoveHand);
        co_await Pose(kDragReleaseDegrees, 1);
        co_await Vanish(true);
    }
}

Routine TutorialManager::LoopPath(float speed) {
    for (;;) {
        co_await Appear(TargetPosition(0), kDragStartDegrees);
        co_await Pose(0, kPressedScale);
        for (std::size_t stop = 1; stop < targets_.size(); ++stop) co_await Glide(TargetPosition(stop), speed);
        co_await Pose(kDragReleaseDegrees, 1);
        co_await Vanish(false);
    }
}

Routine TutorialManager::Appear(Vec2 at, float degrees) {
    pointHand->SetActive(true);
    pointHand->SetWorldPosition(at);
    // Near the right edge the hand comes from the left, so that it stays within the picture on every screen.
    const float reach = handReach * std::abs(pointHand->Parent()->WorldScale().x);
    // With the view's edge at 10 and a reach of 1.5, a target at 9 gives 10.5 and mirrors the
    // hand, while one at 8 gives 9.5 and does not. The reach uses the parent's scale, as the
    // hand's own is set here.
    pointHand->scale.x = at.x + reach > Camera::Main().View().max.x ? -1 : 1;
    handObject->rotation = degrees;
    // Switched off without a fade first, so that the fade-in starts from nothing whatever the
    // group showed before.
    handSCG->SetState(false, 0);
    handSCG->SetState(true, kFadeSeconds);
    co_await RealSeconds(kFadeSeconds);
}

Routine TutorialManager::Pose(float degrees, float scale) {
    AsHandTween(Tweens::Rotate(*handObject, degrees, kPoseSeconds));
    const Tween scaling = AsHandTween(Tweens::Scale(*handObject, scale, kPoseSeconds));
    // Both tweens last `kPoseSeconds`, so waiting for the scaling covers the rotation too.
    co_await scaling.Done();
}

Routine TutorialManager::Glide(Vec2 to, float speed) {
    // Speed based, so the third argument is a speed and not a duration: 8 units at speed 4 take 2
    // seconds.
    const Tween move = AsHandTween(Tweens::Move(*pointHand, to, speed).SpeedBased());
    co_await move.Done();
}

Routine TutorialManager::Vanish(bool switchesOff) {
    handSCG->SetState(false, kFadeSeconds);
    co_await RealSeconds(kFadeSeconds);
    if (switchesOff) pointHand->SetActive(false);
    co_await RealSeconds(delayBetweenShowHand);
}

}  // namespace wk
