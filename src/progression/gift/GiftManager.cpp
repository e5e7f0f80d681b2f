/*
 * Runs a loop that drops one gift box at a time over the main screens, and opens the gift popup on
 * a tap or, in the editor, once the box is low enough. The loop waits for the box node to go
 * inactive, which happens when the fall tween completes, so ending a box early means completing
 * that tween. Other screens report their showing and hiding here, which pauses, hides or resumes
 * the fall. The popup is filled as the box sets out, before it can be opened.
 */
#include "progression/gift/GiftManager.h"

#include <algorithm>
#include <array>

#include "dressup/album/AlbumUI.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/timing/CoroutineEverywhere.h"
#include "foundation/tutorial/TutorialManager.h"
#include "foundation/util/SaturatedSum.h"
#include "progression/gift/GiftPopup.h"

namespace wk {
namespace {

constexpr int kDefaultDelay = 90;
constexpr int kDelaySpread = 5;
constexpr float kSettleSeconds = 2;
constexpr float kShrinkSeconds = 0.2f;

std::array<const UIBase*, 4> MainScreens() {
    return {Game().homeUI, Game().gameplayUI, Game().completeUI, Game().albumUI};
}

// A screen that is already hiding no longer counts as up, and neither does a null one.
bool IsUp(const UIBase* screen) { return screen && screen->Opening() && !screen->isHideRunning; }

float NextDelay() {
    // Read anew for each round; the default of 90 gives a wait of 85 or 95 seconds.
    const int delay = Prefs().GetInt(DataGame::timeDelayGiftDrop_FBRemote, kDefaultDelay);
    return static_cast<float>(SaturatedSum(delay, Random::Range(0, 2) == 0 ? kDelaySpread : -kDelaySpread));
}

}  // namespace

void GiftManager::Start() {
    OnTap(giftBoxButton, [this] {
        LogEvent(DataGame::fbGIFT_CLICK);
        ShowGiftPopup(false);
    });
    Game().tutorialManager->callbackStartShow.Add(this, &GiftManager::CallBackStartShowTutorial);
    StartRoutine(DropBoxes());
}

bool GiftManager::IsCanPass() const { return !uIBaseCurrentOpening_ && std::ranges::any_of(MainScreens(), IsUp); }

Routine GiftManager::DropBoxes() {
    for (;;) {
        co_await Seconds(NextDelay());
        co_await Until([this] { return IsCanPass(); });
        co_await Seconds(kSettleSeconds);
        // Checked again because another screen may have come up during the two seconds of
        // settling.
        co_await Until([this] { return IsCanPass(); });
        // Ends the loop for good, so no further box comes once fewer than two parts are left.
        if (!GiftPopup::CanFill()) co_return;
        Drop();
        co_await Until([this] { return !Box().IsActive(); });
    }
}

void GiftManager::Drop() {
    const bool isLeft = Random::Range(0, 2) == 0;
    const Vec2 first = (isLeft ? pointLeft1 : pointRight1)->WorldPosition();
    const Vec2 second = (isLeft ? pointLeft2 : pointRight2)->WorldPosition();
    giftPopup->SetDataGiftItem();
    isOpened_ = false;
    Box().SetActive(true);
    SwitchEffects(true);
    ShowGiftDrop();
    // The box before this one may have been shrunk to nothing by its opening.
    Box().SetScale(1);
    Box().SetWorldPosition({Random::Range(first.x, second.x), first.y});
    LogEvent(DataGame::fbGIFT_SHOW_COMPLETED);

    const RoutineHandle watcher = CoroutineEverywhere::Instance().WaitingWithCondition(
        [this] { return Box().WorldPosition().y <= pointAutoShowGiftPopup->WorldPosition().y; },
        [this] {
            // Its popup takes the blocker for itself, and would hand it back to, say, a running transition too early.
            if (Game().gameplayUI->Opening() && !IsInputBlocked()) ShowGiftPopup(true);
        });
    Tweens::MoveY(Box(), pointBottom->WorldPosition().y, speedGiftBoxMove)
        .SpeedBased()
        .Linear()
        .SetId(nameIdGiftDrop)
        .OnComplete([this, watcher] {
            // The watcher must not outlive its box, or it would go on testing the position of the
            // next one.
            watcher.Stop();
            Box().SetActive(false);
        });
}

void GiftManager::CallbackUiOtherShow(const UIBase& screen) {
    // The notice of a failed video leaves the offer standing.
    if (&screen == Game().notificationPopup && IsUp(giftPopup)) return;
    // Main screens are not recorded, since they are what a box may fall over.
    if (std::ranges::count(MainScreens(), &screen) == 0) uIBaseCurrentOpening_ = &screen;
    if (!uIBaseCurrentOpening_) return ResumeFall();
    // Without a box, the recorded screen still holds back the next drop through IsCanPass. The
    // gift popup must not withdraw itself.
    if (!Box().IsActive() || uIBaseCurrentOpening_ == giftPopup) return;
    Tweens::Pause(nameIdGiftDrop);
    HideGiftDrop();
    WithdrawOpenGift();
}

void GiftManager::CallbackUiOtherHide(const UIBase& /*screen*/) {
    uIBaseCurrentOpening_ = nullptr;
    ResumeFall();
}

void GiftManager::ResumeFall() {
    // A box whose opening has begun stays paused; it is ended through DisableGiftDrop instead.
    if (!IsCanPass() || !Box().IsActive() || isOpened_) return;
    Tweens::Resume(nameIdGiftDrop);
    ShowGiftDrop();
}

void GiftManager::WithdrawOpenGift() {
    if (!IsUp(giftPopup)) return;
    DisableGiftDrop();
    Tweens::Kill(Box());
    giftPopup->Hide();
}

void GiftManager::ShowGiftPopup(bool isAutoOpen) {
    // The tutorial is tested first, so a refused tap does not mark the box as opened. The exchange
    // lets a tap and the automatic opening start just one popup between them.
    if (Game().tutorialManager->isShowing || std::exchange(isOpened_, true)) return;
    Tweens::Pause(nameIdGiftDrop);
    SwitchEffects(false);
    Box().SetScale(1);
    BlockInput(true);
    Tweens::Scale(Box(), 0, kShrinkSeconds).OnComplete([this, isAutoOpen] {
        BlockInput(false);
        Open(isAutoOpen);
    });
}

void GiftManager::Open(bool isAutoOpen) {
    // The editor may have closed during the shrinking. The box is then ended, as the loop would
    // otherwise wait for it forever.
    if (isAutoOpen && !IsUp(Game().gameplayUI)) return DisableGiftDrop();
    // A part may have been won elsewhere since the drop. With fewer than two left to draw from,
    // the old draw stays.
    if (giftPopup->IsStale() && GiftPopup::CanFill()) giftPopup->SetDataGiftItem();
    giftPopup->ShowWithCallback([this](bool) { DisableGiftDrop(); });
}

// Changes just the canvas group; the node stays active, so the loop still counts the box as under
// way.
void GiftManager::HideGiftDrop() { giftBoxSCG->SetState(false, 0); }

void GiftManager::ShowGiftDrop() { giftBoxSCG->SetState(true, 0); }

// Completing, rather than killing, runs the step that stops the watcher and switches the box off.
void GiftManager::DisableGiftDrop() { Tweens::Complete(nameIdGiftDrop); }

void GiftManager::SwitchEffects(bool isOn) {
    for (Node* effect : giftFXs) effect->SetActive(isOn);
}

Node& GiftManager::Box() const { return giftBoxButton->node(); }

}  // namespace wk
