#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wk {

class Button;
class GiftPopup;
class StateCanvasGroup;
class UIBase;

/// Every so often lets a gift box float down the home screen, the editor, the completion screen or the album.
class GiftManager : public Component {
public:
    static constexpr char nameIdGiftDrop[] = "GiftDrop";

    GiftPopup* giftPopup = nullptr;
    /// World units a second.
    float speedGiftBoxMove = 1;
    /// The box itself, switched on while it is on its way.
    Button* giftBoxButton = nullptr;
    // The box sets out between the two points of one side.
    Node* pointLeft1 = nullptr;
    Node* pointLeft2 = nullptr;
    Node* pointRight1 = nullptr;
    Node* pointRight2 = nullptr;
    Node* pointBottom = nullptr;
    StateCanvasGroup* giftBoxSCG = nullptr;
    std::vector<Node*> giftFXs;
    /// In the editor, a box that gets this low opens by itself.
    Node* pointAutoShowGiftPopup = nullptr;

    /// One of the four main screens is up, with nothing over it.
    bool IsCanPass() const;
    void CallbackUiOtherShow(const UIBase& screen);
    void CallbackUiOtherHide(const UIBase& screen);
    void ShowGiftPopup(bool isAutoOpen);
    void HideGiftDrop();
    void ShowGiftDrop();
    /// Ends the current box.
    void DisableGiftDrop();
    /// The tutorial hand takes over the screen: an open gift goes, with its box.
    void CallBackStartShowTutorial() { WithdrawOpenGift(); }

protected:
    void Start() override;

private:
    Routine DropBoxes();
    void Drop();
    void Open(bool isAutoOpen);
    void ResumeFall();
    void WithdrawOpenGift();
    void SwitchEffects(bool isOn);
    Node& Box() const;

    /// The last other screen that has shown, until any screen hides.
    const UIBase* uIBaseCurrentOpening_ = nullptr;
    /// From the box's opening until its end; it stays where it is meanwhile.
    bool isOpened_ = false;
};

}  // namespace wk
