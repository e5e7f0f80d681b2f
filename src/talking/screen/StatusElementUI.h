#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "talking/pet/StatusTalking.h"

namespace wk {

class Button;
class Image;
class StateCanvasGroup;
class Text;

/// A tab of the pet screen: the gauge of one need, and the way into its room.
class StatusElementUI : public Component {
public:
    StatusTalking statusTalking = StatusTalking::Game;
    Node* chooseObject = nullptr;
    Button* button = nullptr;
    Image* processingImage = nullptr;
    Text* processingText = nullptr;
    /// Holds the text, and shows for a moment after each change.
    StateCanvasGroup* bgProcessingSCG = nullptr;
    Node* lockObject = nullptr;
    /// Its green channel follows the value.
    Color processColor;

    void RegisterClickCallback(Callback callback);
    void Select() { SetChosen(true); }
    void DisSelect() { SetChosen(false); }
    /// `amount` is from 0 to 100.
    void UpdateProcessing(float amount);
    void SetLock(bool isLocked);

protected:
    void Start() override;

private:
    bool IsLocked() const;
    void SetChosen(bool isChosen);
    void Draw(float amount);
    void Settle(float amount);

    float amountOld = 0;
    Callback clickCallback;
};

}  // namespace wk
