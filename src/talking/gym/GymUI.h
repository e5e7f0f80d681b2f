#pragma once

#include <optional>
#include <string>

#include "engine/tween/Tween.h"
#include "foundation/saving/DateTime.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class EventTrigger;
class Image;
class SkeletonAnimation;
class Text;

/// The gym screen with its three views: getting ready, working out (GymUIWorkout.cpp) and the muscle contest.
class GymUI : public UIBase {
public:
    Node* idleScreenObject = nullptr;
    Node* gymStageScreenObject = nullptr;
    Node* gymHandleScreenObject = nullptr;
    Text* energyText = nullptr;
    Text* recoveryTimeText = nullptr;
    Button* backButton = nullptr;
    Node* coinObject = nullptr;
    Button* gymButton = nullptr;
    Button* fullEnergyButton = nullptr;
    Button* showSuperGymButton = nullptr;
    Text* statusBodyText = nullptr;
    Image* processingStatusBodyImage = nullptr;
    /// Flies to the body-status bar after a workout.
    Node* repsEXPGettedObject = nullptr;
    SkeletonAnimation* muscleContestButtonSG = nullptr;
    Image* catBananaMuscleContestButtonImage = nullptr;
    Image* gymShowingButtonImage = nullptr;
    Node* freeStageButtonObject = nullptr;
    Node* adsStageButtonObject = nullptr;
    Text* repsText = nullptr;
    Image* processingRepsImage = nullptr;
    Image* processingPinTurnImage = nullptr;
    EventTrigger* fingerDownDetectET = nullptr;
    Node* handTouchObject = nullptr;

    /// The workout's time runs, or waits for the first press.
    bool isHasPin = false;
    bool isFingerHolding = false;

    /// Today's free muscle contest has not been taken.
    static bool CheckFreeStageGym();

    /// On an open screen, this goes back to the first view.
    void Show() override;
    void Hide() override;
    void ShowPrepareScreen();
    void ShowGymingScreen();
    void ShowStageGymScreen();
    void ShowScreenFromComplete();
    /// Ends the workout and shows its one result, after the repetition under way if asked to.
    void HandleShowComplete(bool isWaitEndAnimation);

    /// Spends the free contest, as of its tap, when the one starting was entered so.
    void SpendContestEntry();

    void UpdateValueStatus();
    void UpdateValuerepsText(std::string text);
    void UpdateValueTextEnergy(std::string text);
    void UpdateValueTextTimeRecoveryEnergy(std::string text);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ShowView(const Node* view);
    void UpdateContestFace();
    void GoBack();
    void StartWorkout();
    void EnterContest();
    Routine FlyReward();

    void Press();
    void Release();
    void ShowHandTouch();
    void HideHandTouch();
    void AskToQuit();
    Routine ReducePin();
    Routine ShowResult(bool isWaitEndAnimation);

    bool isUpdateFirstShow_ = false;
    bool hasPressed_ = false;
    /// From the start of a workout until its result shows.
    bool isResultDue_ = false;
    /// When the contest about to start was entered for free, if it was.
    std::optional<DateTime> freeContestTappedAt_;
    RoutineHandle workout_;
    RoutineHandle flight_;
    Tween timeBar_;
};

}  // namespace wk
