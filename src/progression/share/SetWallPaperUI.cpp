/*
 * Runs one wallpaper session at a time as a routine. After the checks and the video, Run captures
 * the cleared stage, shows the capture and waits for a button; a tap only stores choice_, and Run
 * does the work. Whichever button is chosen, Run then resumes the game, restores the stage and
 * hides the popup.
 */
#include "progression/share/SetWallPaperUI.h"

#include "ads/AdsManager.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/gfx/Painter.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "platform/PhonePictures.h"
#include "progression/gift/GiftManager.h"
#include "progression/share/Snapshot.h"

namespace wk {
namespace {

constexpr float kSettleSeconds = 0.02f;
constexpr float kBeforeSettingSeconds = 0.1f;
// The waits in Run add up to this: 0.1 before the work and 0.9 after it, so the waiting popup
// stays up for at least a second.
constexpr float kSavingSeconds = 1;

}  // namespace

void SetWallPaperUI::Awake() {
    const auto wire = [this](Button* button, Choice choice) {
        OnTap(button, [this, choice] {
            // The first tap wins; a later one must not change choice_ while Run is using it.
            if (choice_) return;
            choice_ = choice;
            if (choice != Choice::Back)
                LogEvent(DataGame::fbWALLPAPER_NameBG, Game().completeUI->bgCurrentObject->name);
        });
    };
    wire(setLockScreenButton, Choice::Lock);
    wire(setHomeScreenButton, Choice::Home);
    wire(setBothScreenButton, Choice::Both);
    wire(backSetWallpaperButton, Choice::Back);
}

void SetWallPaperUI::SetWallPaper() {
    if (isHideRunning) {
        // The end of the hide would stop the new run.
        Tweens::Delay(
            *this, kSettleSeconds, [this] { SetWallPaper(); }, TimeBase::Real);
        return;
    }
    if (isProcessingSetWallpaper_ || !Snapshot::EnsureStoragePermission()) return;
    const PhonePictures& phone = Service<PhonePictures>();
    if (!phone.IsWallpaperSupported()) return ShowMessage(Translate("NotSupport!"));
    if (!phone.IsWallpaperAllowed()) return ShowMessage(Translate("RequestPermission!"));

    // Held through the video as well, so a second call is refused; the last callback below or the
    // end of Run releases it.
    isProcessingSetWallpaper_ = true;
    const auto start = [this] {
        // It must be active to run, and must not be in the capture.
        node().alpha = 0;
        node().SetActive(true);
        StartRoutine(Run());
    };
    WatchVideo(DataGame::fb_Position_Wallpaper, start, [this] { isProcessingSetWallpaper_ = false; });
}

Routine SetWallPaperUI::Run() {
    co_await Capture();
    // An old choice would end the wait below at once and make the buttons ignore taps.
    choice_.reset();
    Show();
    Ads().ToggleBanner(true);
    co_await Until([this] { return choice_.has_value(); });

    Game().waitingPopup->SetActive(true);
    bool isSet = false;
    if (choice_ != Choice::Back) {
        co_await RealSeconds(kBeforeSettingSeconds);
        isSet = Apply(Snapshot::ToPng(*wallPaperImage->bitmap));
        co_await RealSeconds(kSavingSeconds - kBeforeSettingSeconds);
    }
    DRUtility::SetResumeGame(TagTimeScaleSet::SetWallPaper);
    Snapshot::ClearStage(false);
    isProcessingSetWallpaper_ = false;
    Game().giftManager->ShowGiftDrop();
    Game().waitingPopup->SetActive(false);
    Hide();
    if (choice_ != Choice::Back) ShowMessage(Translate(isSet ? "Successfully!" : "PictureNotSaved"));
}

Routine SetWallPaperUI::Capture() {
    BlockInput(true);
    Snapshot::ClearStage(true);
    Game().giftManager->HideGiftDrop();
    Ads().ToggleBanner(false);
    DRUtility::SetPauseGame(TagTimeScaleSet::SetWallPaper);
    // Real time, because the game has just been paused.
    co_await RealSeconds(kSettleSeconds);
    Game().characterManager->SetEyeBlinkDefault();
    co_await EndOfFrame();
    wallPaperImage->bitmap = std::make_shared<const Bitmap>(CaptureScreen());
}

// An empty PNG gives false before anything is touched. After that a failed step makes the result
// false, but the later ones still run, since &= does not short-circuit.
bool SetWallPaperUI::Apply(const std::string& png) const {
    if (png.empty()) return false;
    auto& phone = Service<PhonePictures>();
    bool isDone = phone.SaveToGallery("BackWallPaper-" + Snapshot::TimeText(), png);
    if (choice_ == Choice::Both) phone.ClearWallpaper();
    // Both passes this test and the next one; Run never comes here with Back.
    if (choice_ != Choice::Home) isDone &= phone.SetWallpaper(PhonePictures::Screen::Lock, png);
    if (choice_ != Choice::Lock) isDone &= phone.SetWallpaper(PhonePictures::Screen::Home, png);
    return isDone;
}

void SetWallPaperUI::CallShowed() {
    UIBase::CallShowed();
    // Ends the block that Capture began, so taps count only once the capture is on screen.
    BlockInput(false);
}

void SetWallPaperUI::CallHided() {
    UIBase::CallHided();
    wallPaperImage->bitmap.reset();
}

}  // namespace wk
