#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;
class StateCanvasGroup;
class Text;
struct DailyMissionConfig;
struct Picture;

/// One row of the missions popup. Its one button leads to the mission, collects its reward or shows it claimed.
class ElementDailyMission : public Component {
public:
    /// May be missing.
    Text* coinRewardText = nullptr;
    Text* nameText = nullptr;
    Text* countProcessingText = nullptr;
    Image* iconImage = nullptr;
    Image* bgImage = nullptr;
    Image* processingImage = nullptr;
    Node* goObject = nullptr;
    Node* collectObject = nullptr;
    /// May be missing.
    StateCanvasGroup* collectObjectSCG = nullptr;
    Node* claimedObject = nullptr;
    Button* button = nullptr;
    const Picture* bgNormalSprite = nullptr;
    const Picture* bgClaimedSprite = nullptr;
    DailyMissionConfig* dailyMissionConfig = nullptr;

    void SetData(DailyMissionConfig& mission);
    virtual void UpdateStateButton();

protected:
    void Start() override;

private:
    void Tap();
    void Collect();
    void CollectDailyReward();
    void MarkClaimed();
};

/// The all-tasks row: a progress bar that gives way to the button.
class CompleteElementDailyMission : public ElementDailyMission {
public:
    void UpdateStateButton() override;
};

}  // namespace wk
