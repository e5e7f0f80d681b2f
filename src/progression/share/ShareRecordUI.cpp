/*
 * Pauses the game over a cleared stage while open, and on a tap runs one routine that poses,
 * flashes, captures the screen, writes the picture and waits for the share sheet to close before
 * paying. Hide undoes the pause and the clearing that Show set up, so the two must stay matched.
 */
#include "progression/share/ShareRecordUI.h"

#include "ads/AdsManager.h"
#include "ads/display/NativeAdsManager.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/gfx/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "platform/Files.h"
#include "platform/PhonePictures.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/share/Snapshot.h"

namespace wk {
namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void ShareRecordUI::Awake() {
    OnTap(backButton, [this] { Hide(); });
    OnTap(shareButton, [this] { OnShareButtonClick(); });
}

void ShareRecordUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    Snapshot::ClearStage(true);
    DRUtility::SetPauseGame(TagTimeScaleSet::ShareRecord);
    PoseForPhoto(false);
    Game().characterManager->SetEyeBlinkDefault();
}

void ShareRecordUI::Hide() {
    // Without this a second call would resume the game and restore the stage again.
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    Snapshot::ClearStage(false);
    DRUtility::SetResumeGame(TagTimeScaleSet::ShareRecord);
    Surroundings::OfferConsent();
}

void ShareRecordUI::SetCoidShareText(int coin) {
    coinGetted_ = coin;
    coinShareText->SetText(std::to_string(coin));
}

void ShareRecordUI::UpdateCoinNotiObjects() {
    for (Node* notice : coinsNotiObject) notice->SetActive(!isShared);
}

void ShareRecordUI::OnShareButtonClick() {
    if (!run_.IsRunning() && Snapshot::EnsureStoragePermission()) run_ = StartRoutine(ShareScreenshot());
}

Routine ShareRecordUI::ShareScreenshot() {
    PoseForPhoto(true);
    imageCaptureWhiteObject->SetActive(true);
    co_await RealSeconds(kFlashSeconds);
    // Counted before the picture is written; the coins wait until the sheet has closed.
    Game().dailyMissionPopup->AddShare(1);
    imageCaptureWhiteObject->SetActive(false);
    Ads().ToggleBanner(false);
    co_await ShareScreenshotWithText([this] { Reward(); });
    // Reached after a failed write as well, so the buttons come back.
    PoseForPhoto(false);
    if (!NativeAdsManager::IsBottomPanelActive()) Ads().ToggleBanner(true);
}

Routine ShareRecordUI::ShareScreenshotWithText(Callback shared) {
    // The flash has just been switched off; waiting for the end of the frame keeps it out of the
    // capture.
    co_await EndOfFrame();
    const std::string file = "ShareMonster-" + Snapshot::TimeText() + ".png";
    const std::string png = Snapshot::ToPng(CaptureScreen());
    if (png.empty() || !Service<Files>().WriteNow(file, png)) {
        ShowMessage(Translate("PictureNotSaved"));
        // Leaves without calling shared, so nothing is paid.
        co_return;
    }
    // Set before the call, so that a callback which came at once would not be undone.
    isSheetOpen_ = true;
    Service<PhonePictures>().Share(file, "Share Monster...", [this] { isSheetOpen_ = false; });
    co_await Until([this] { return !isSheetOpen_; });
    Call(shared);
}

void ShareRecordUI::PoseForPhoto(bool isPosing) {
    for (Button* button : {backButton, shareButton}) button->node().SetActive(!isPosing);
    for (Node* object : objectsSetStateWhenShare) object->SetActive(!isPosing);
    imageWatermarkObject->SetActive(isPosing);
}

void ShareRecordUI::Reward() {
    // Marks and tests in one step: the first call finds false and pays, later ones return.
    if (std::exchange(isShared, true)) return;
    RewardCoins(coinGetted_);
    LogEvent(DataGame::fbSHARE_COMPLETED);
    UpdateCoinNotiObjects();
}

}  // namespace wk
