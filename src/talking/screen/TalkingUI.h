#pragma once

#include "engine/core/Math.h"
#include "foundation/screen/UIBase.h"
#include "talking/pet/StatusTalking.h"

namespace wk {

class BathRoomUI;
class BedRoomUI;
class Button;
class CurrencyUpTextPooling;
class FeelingLine;
class GameRoomUI;
class Image;
class KitchenRoomUI;
class MicroTalkingManager;
class StatusElementUI;

/// The pet screen: four tabs, their rooms' controls and the anger line. The pet's world shows through it.
class TalkingUI : public UIBase {
public:
    Button* homeButton = nullptr;
    Image* angryTopImage = nullptr;
    Image* angryBottomImage = nullptr;
    /// Flashes when the pet faints.
    Node* blackPanel = nullptr;
    FeelingLine* feelingLine = nullptr;
    StatusElementUI* gameStatusElementUI = nullptr;
    StatusElementUI* foodStatusElementUI = nullptr;
    StatusElementUI* toiletStatusElementUI = nullptr;
    StatusElementUI* sleepStatusElementUI = nullptr;
    GameRoomUI* gameRoomUI = nullptr;
    KitchenRoomUI* kitchenRoomUI = nullptr;
    BathRoomUI* bathRoomUI = nullptr;
    BedRoomUI* bedRoomUI = nullptr;
    Image* feelingLineImage = nullptr;
    CurrencyUpTextPooling* coinUpTextPooling = nullptr;
    MicroTalkingManager* microTalkingManager = nullptr;

    /// The player's voice switch.
    static bool isShowMicroManager();

    /// Opens in `TalkingManager::statusTalkingStartIn`.
    void Show() override;
    void Hide() override;
    /// Fades to black, closes the mode with its play-time count, and runs `next`.
    void Leave(Callback next);
    void SelectStatus(StatusTalking room);
    StatusElementUI& TabOf(StatusTalking room) const;
    /// `amount` is from 0 to 100.
    void UpdateFeelingLineProcessing(float amount);
    void HandleDontSleepWithFeelingLine();
    void ShowFXCoinAdd(int value, Vec2 pos, Vec2 offset);

protected:
    void Start() override;
    void CallShowed() override;
};

}  // namespace wk
