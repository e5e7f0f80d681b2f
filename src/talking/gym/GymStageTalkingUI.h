#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "talking/gym/StatusBodyGym.h"

namespace wk {

class Animator;
class Button;
class EventTrigger;
class SkeletonAnimation;
class Text;

/// The muscle contest, which starts whenever this view is shown: the monster poses at each tap, and is judged.
class GymStageTalkingUI : public Component {
public:
    /// A judge's sign, with the states "Show" and "Hide".
    struct ScoreSign {
        Animator* handPointAC = nullptr;
        Text* pointText = nullptr;
    };

    EventTrigger* eventTrigger = nullptr;
    SkeletonAnimation* skeletonAnimation = nullptr;
    /// The monster's tint while the stage lies dark.
    Color unlitColor;
    Node* lightObject = nullptr;
    /// The contest's title, with the states "Idle" and "Show".
    Animator* nameStageAC = nullptr;
    Node* handTouchObject = nullptr;
    std::array<ScoreSign, 3> signs;
    Button* doneButton = nullptr;
    Button* completeButton = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateDataWithStatusBody();
    void DarkenStage();
    void LightStage();
    void RaiseSigns();
    void PlayAnimPrepare();
    void PlayAnimRandom();
    void Tap();
    void EndShow();
    void Complete();
    Routine Contest();

    const BodyBand* band_ = nullptr;
    Verdict verdict_;
    /// Counts the verdict's coins, stored as it was drawn.
    Callback countCoins_;
    int indexAnimOld_ = 0;
    bool canChangeAnimRandom_ = false;
    bool isCanShowDoneButton_ = false;
    /// The player has ended the show.
    bool isShowPoin_ = false;
};

}  // namespace wk
