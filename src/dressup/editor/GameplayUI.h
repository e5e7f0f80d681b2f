#pragma once

#include <map>
#include <vector>

#include "data/SlotData.h"
#include "engine/scene/Node.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class EventTrigger;
class ItemOfSlot;
class ParticleSystem;
class ScrollView;
class Slider;
class SlotOfStep;

/// The editor: five steps, in each of which the player picks a part for the main monster view.
class GameplayUI : public UIBase {
public:
    Button* nextButton = nullptr;
    Button* prevButton = nullptr;
    Button* completeButton = nullptr;
    Button* settingButton = nullptr;
    Slider* sizeObjectDragSlider = nullptr;
    /// Holds the slider and its plus and minus buttons.
    Node* sizeObject = nullptr;
    EventTrigger* tangET = nullptr;
    EventTrigger* giamET = nullptr;
    /// In the order of `TypeOfBody`.
    std::vector<SlotOfStep*> slotsOfStep;
    Prefab<ItemOfSlot> itemOfSlotPrefab;
    ScrollView* partList = nullptr;
    const Picture* noneItemOfSlotSprite = nullptr;
    Node* textDragGuideObject = nullptr;
    /// Stands in for the head until one is picked.
    Node* headGuideObject = nullptr;
    ParticleSystem* tapPrevOrCompleteFX = nullptr;
    ParticleSystem* tapNextOrCompleteFX = nullptr;
    Node* goldObject = nullptr;

    /// The current step; it keeps its value after the screen has closed.
    TypeOfBody typeOfBody = TypeOfBody::Head;
    /// A part was unlocked during this edit.
    bool isUnlockNewItemInTurn = false;

    /// The remote switch that takes dress-up out of the game.
    static bool IsHideGameMix();

    void Show() override;
    void Hide() override;
    void StartEdit();
    void UpdateSlotOfStep();
    void NextSlotOfStep();
    void PrevSlotOfStep();
    /// Shows or hides the setting button and the coin counter.
    void SetStateUI(bool isShown);

    /// Refills the part list, cell by cell.
    void UpdateDataItemOfSlot();
    /// Null unless the list shows that part now.
    ItemOfSlot* GetItemOfSlot(int id, TypeOfBody type) const;
    void AbortItemsEarnCoin();
    /// Books a part that a cell has unlocked.
    void CountUnlock(const SlotData& part);

    void SetActiveSizeObjectDragSlider(bool isShown);
    void ResetSizeObjectDragSlider() { SetSizeObjectDragSlider(1); }
    void SetSizeObjectDragSlider(float size);

protected:
    void Awake() override;
    void Update() override;
    void CallShowed() override;

private:
    void GoToStep(int index);
    void UpdateButtons();
    void Complete();
    void WriteMonster();

    Routine Refill();
    void AddCell(const SlotData& part);
    void Pick(const SlotData& part);

    void WireSizeControls();
    /// Shows the slider at the size of the view's drag target, or hides it when nothing can be resized.
    void FollowDragTarget();

    /// The part id chosen at each step where a choice has been made; 0 is the empty choice.
    std::map<TypeOfBody, int> stepDictionary_;
    std::vector<ItemOfSlot*> itemOfSlotsPooling_;
    std::vector<ItemOfSlot*> itemOfSlotsCurrent_;
    ItemOfSlot* itemOfSlotSave_ = nullptr;
    RoutineHandle refill_;

    bool isFingerOfUp_ = false;
    bool isFingerOfDown_ = false;
    float secondsSinceSizeStep_ = 0;
};

}  // namespace wk
