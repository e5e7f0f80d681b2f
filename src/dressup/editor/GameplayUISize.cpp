// The editor's size slider with its plus and minus buttons.
#include "dressup/editor/GameplayUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

/// The slider's value at a part's own size.
constexpr float kMiddle = 0.5f;
// Keeps the slider between 0.2 and 0.8, which is a part scale of 0.2 / 0.5 = 0.4 up to 0.8 / 0.5 =
// 1.6.
constexpr float kMargin = 0.2f;
// One step of the plus or minus button changes the part's scale by 0.1 / 0.5 = 0.2.
constexpr float kStep = 0.1f;
constexpr float kRepeatSeconds = 0.2f;

}  // namespace

void GameplayUI::WireSizeControls() {
    sizeObjectDragSlider->minValue = kMargin;
    sizeObjectDragSlider->maxValue = 1 - kMargin;
    sizeObjectDragSlider->onValueChanged.Add(this, [this](float value) {
        Node* part = Game().characterManager->objectDrag;
        // StartEdit hides the controls before it resets the slider, so with this test the reset
        // leaves the last part's size alone.
        if (part && sizeObject->IsActive()) part->SetScale(value / kMiddle);
    });
    for (const auto& [trigger, isHeld] : {std::pair{tangET, &isFingerOfUp_}, std::pair{giamET, &isFingerOfDown_}}) {
        trigger->onDown.Add(this, [held = isHeld](const Touch&) { *held = true; });
        trigger->onUp.Add(this, [held = isHeld](const Touch&) { *held = false; });
    }
}

void GameplayUI::Update() {
    if (!sizeObject->IsActive()) return;
    secondsSinceSizeStep_ += Time::Delta();
    // Time also gathers while no button is held, so a press after a pause steps at once and then
    // repeats every 0.2 s while held. With both buttons held, plus wins.
    if ((!isFingerOfUp_ && !isFingerOfDown_) || secondsSinceSizeStep_ < kRepeatSeconds) return;
    secondsSinceSizeStep_ = 0;
    PlayTap();
    sizeObjectDragSlider->SetValue(sizeObjectDragSlider->Value() + (isFingerOfUp_ ? kStep : -kStep));
}

void GameplayUI::FollowDragTarget() {
    const CharacterManager& view = *Game().characterManager;
    SetActiveSizeObjectDragSlider(view.canDragging && view.objectDrag);
    // The part's own scale sets the slider, so switching parts does not resize them: a scale of
    // 1.2 puts it at 0.6.
    if (view.objectDrag) SetSizeObjectDragSlider(view.objectDrag->scale.x);
}

void GameplayUI::SetActiveSizeObjectDragSlider(bool isShown) { sizeObject->SetActive(isShown); }

void GameplayUI::SetSizeObjectDragSlider(float size) { sizeObjectDragSlider->SetValue(kMiddle * size); }

}  // namespace wk
