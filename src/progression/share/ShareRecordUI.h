#pragma once

#include <vector>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// Frames the new monster for a photo and hands that to the share sheet. The first share of each monster pays.
class ShareRecordUI : public UIBase {
public:
    Button* backButton = nullptr;
    Button* shareButton = nullptr;
    Text* coinShareText = nullptr;
    Node* imageCaptureWhiteObject = nullptr;
    Node* imageWatermarkObject = nullptr;
    /// They advertise the reward while it is unpaid.
    std::vector<Node*> coinsNotiObject;
    /// Kept out of the photo, as are the two buttons.
    std::vector<Node*> objectsSetStateWhenShare;

    /// The reward for this completion has been paid.
    bool isShared = false;

    void Show() override;
    void Hide() override;
    void SetCoidShareText(int coin);
    void UpdateCoinNotiObjects();
    void OnShareButtonClick();

protected:
    void Awake() override;

private:
    /// Poses for the photo, shares it and pays for the first share.
    Routine ShareScreenshot();
    /// Captures the screen to a file and opens the share sheet; `shared` runs when the sheet has closed.
    Routine ShareScreenshotWithText(Callback shared);
    void PoseForPhoto(bool isPosing);
    void Reward();

    RoutineHandle run_;
    bool isSheetOpen_ = false;
    int coinGetted_ = 0;
};

}  // namespace wk
