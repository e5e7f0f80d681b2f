#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "talking/gym/StatusBodyGym.h"

namespace wk {

class GymEnergy;
class SkeletonAnimation;

/// The gym's world: the monster's level and body, and the repetitions of a workout.
class GymMode : public Component {
public:
    static constexpr int kTopLevel = 5;
    static constexpr float kLevelEXP = 100;

    static constexpr float reducePinSecond = 5;
    static constexpr float downStatusBodyOnMinuteEXP = 0.00035f;
    /// How fast the gauge falls a second, and how fast in its upper half while the time runs.
    static constexpr float speedRatioOnRepsLevel1 = 5;
    static constexpr float speedRatioOnRepsLevel2 = 1.5f;

    GymEnergy* energy = nullptr;
    Node* bgGymPrepareObject = nullptr;
    Node* bgGymStageObject = nullptr;
    Node* bgGymHandleObject = nullptr;
    SkeletonAnimation* prepareSkeleton = nullptr;
    SkeletonAnimation* workoutSkeleton = nullptr;

    int level = 0;
    float levelEXP = 0;
    int repCount = 0;
    /// The body status as the bar and the band show it: the stored one, less a gain not shown yet.
    float ratioStatusBody = 0;
    StatusBodyGym statusBodyGym = StatusBodyGym::Weak;

    const BodyBand& Band() const { return BandOf(statusBodyGym); }

    /// Reads the stored body status and shows it.
    void UpdateStatusBody();
    void ChangeRatioStatusBody(float change);
    /// Stores what a workout with repetitions adds to the body; the bar shows it only at `ShowStatusBodyGain`.
    void StoreStatusBodyGain();
    bool HasUnshownStatusBodyGain() const { return unshownGain_.has_value(); }
    void ShowStatusBodyGain();
    /// Takes off what the body has lost since the app was last left.
    void UpdateRatioStatusBodyFocusInGame();

    /// A gym level and the experience towards the next.
    struct Progress {
        int level = 0;
        float levelEXP = 0;
    };
    /// What experience makes of the level shown: one level at most, the rest carried over, even beyond a full bar.
    Progress Gained(float expAdd) const;
    /// Stores a workout's progress at once; `level` and `levelEXP` take it when the result has shown it.
    static void StoreProgress(Progress progress);
    float GetDurationReducePinWithLevel() const;
    /// What the workout's repetitions are worth at this level.
    float EarnedEXP() const;

    void ResetDataGymmingHandle();
    /// One step of the gauge, followed by more for as long as the finger holds.
    void UpProcessingReps();
    bool isAnimationUpRepsRunning() const { return repetition_.IsRunning(); }
    /// Drops a step or a repetition that is under way.
    void StopLifting();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ReduceRatioStatusBodyOnMinute();
    void SetAnimationGymPrepareToIdle();
    void SetAnimationGymToIdle();
    void SetRepCount(int count);
    Routine AddRep(int count);

    /// Stored with the workout's coins, shown when the marker reaches the bar.
    std::optional<float> unshownGain_;
    float ratioOnReps_ = 0;
    bool isUpProcessingReps_ = false;
    RoutineHandle repetition_;
};

}  // namespace wk
