#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace wk {

class StateCanvasGroup;

struct TutorialConfigObjectClick {
    Handle<Node> objectTarget;
    /// In world units.
    Vec2 offset;
};

/// The hand that shows a tap or a drag, on real time, until `HideHand` or until a target is destroyed.
class TutorialManager : public Component {
public:
    static constexpr const char* nameHandAction = "handTutorial";
    /// The order of a lifted object; the mask and the blocker lie just below it.
    static constexpr int kLiftOrder = 101;

    bool isShowing = false;
    /// World units a second.
    float speedMoveHand = 4;
    float delayBetweenShowHand = 0.5f;
    /// How far the hand's picture reaches right of its fingertip, in the hand's own units; by the right edge of the
    /// picture it is mirrored.
    float handReach = 0;
    Node* pointHand = nullptr;
    Node* handObject = nullptr;
    StateCanvasGroup* handSCG = nullptr;
    Node* maskObject = nullptr;
    Node* ignoreTouchObject = nullptr;
    Event<> callbackStartShow;

    void ShowClickObjectTo(Node& objectTarget, Vec2 offset, bool isShowMask);
    /// Scales the records' offsets in place.
    void ShowClickObjectsTo(std::vector<TutorialConfigObjectClick>& tutorialConfigObjectClicks, bool isShowMask);
    void ShowDragObjectTo(Node& objectStart, Node& objectTarget, bool isShowMask);
    /// A speed of 0 means `speedMoveHand`.
    void ShowDragObjectsTo(Node& objectStart, const std::vector<Node*>& objectTargets, bool isShowMask,
                           float speed = 0);
    void HideHand();
    /// Lets taps through while the hand goes on.
    void SetInActiveIgnoreTouch();

    /// Lifts an object above the mask and the blocker.
    void AddComponentShowTut(Node& objectAdd, bool hasInteractive);
    void RemoveComponentShowTut(Node& objectAdd);

protected:
    void Update() override;

private:
    void Begin(std::vector<Handle<Node>> targets, bool isShowMask);
    bool HasLostTarget() const;
    Vec2 TargetPosition(std::size_t index) const;

    Routine LoopClicks(std::vector<Vec2> offsets, bool restsAfterRound);
    Routine LoopDrag();
    Routine LoopPath(float speed);
    Routine Appear(Vec2 at, float degrees);
    Routine Pose(float degrees, float scale);
    Routine Glide(Vec2 to, float speed);
    Routine Vanish(bool switchesOff);

    std::vector<Handle<Node>> targets_;
    /// What each lifted node had before, by instance id.
    std::map<int, std::optional<Sorting>> sortingBeforeLift_;
};

}  // namespace wk
