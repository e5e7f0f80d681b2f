#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Offers hit-the-mouse, and a tile for a game to come.
class ChooseMiniGameTalkingUI : public UIBase {
public:
    Button* backButton = nullptr;
    Button* hitMouseButton = nullptr;
    Button* newModeButton = nullptr;
    /// The tiles wait at its x, off screen.
    Node* pointOutObject = nullptr;
    Node* tvManAvatarHitMouseButtonObject = nullptr;
    Node* catBananaAvatarHitMouseButtonObject = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void PlayHitMouse();
    void ParkTiles();
    Routine SlideTilesIn();
};

}  // namespace wk
