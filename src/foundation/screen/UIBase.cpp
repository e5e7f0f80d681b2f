/*
 * Opens and closes a screen in step with its animation. `Show` and `Hide` guard against repeats
 * through the running flags, and `Play` schedules the matching end handler for when the clip is
 * over.
 */
#include "foundation/screen/UIBase.h"

#include "ads/audio/PlayOnController.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "foundation/GameManager.h"
#include "progression/gift/GiftManager.h"

namespace wk {

namespace {

constexpr float kHideMargin = 0.1f;

}  // namespace

void UIBase::Show() {
    if (Opening()) return;
    isOpenRunning = true;
    isOpenning = true;
    node().takesInput = true;
    node().SetActive(true);
    Play("Show", 0, &UIBase::CallShowed);
    AnnounceShow();
}

void UIBase::Hide() {
    // Cleared ahead of the guard, so that a `Hide` refused because the screen is already closing
    // still calls off a wanted show.
    isShowWanted_ = false;
    if (!isOpenning || isHideRunning) return;
    isHideRunning = true;
    node().takesInput = false;
    Play("Hide", kHideMargin, &UIBase::CallHided);
    AnnounceHide();
}

void UIBase::ShowWhenClosed() {
    isShowWanted_ = IsClosing();
    if (!isShowWanted_) Show();
}

void UIBase::CallShowed() { isOpenRunning = false; }

// `isOpenRunning` is left alone: if a 1 s show is hidden at 0.2 s with a 0.5 s clip, the screen
// closes at 0.8 s but `Show` stays refused until 1 s.
void UIBase::CallHided() {
    isOpenning = false;
    isHideRunning = false;
    node().SetActive(false);
}

void UIBase::Play(const char* state, float extraSeconds, void (UIBase::*ended)()) {
    if (animator) animator->Play(state);
    // Without an animator a show ends after a delay of 0 and a hide after the margin alone.
    const float length = animator ? animator->ClipLength(state) : 0;
    const auto finish = [this, ended] {
        (this->*ended)();
        // Asks `IsClosing` again, so when both animations are running the screen reopens only
        // after the later one ends.
        if (isShowWanted_) ShowWhenClosed();
    };
    Tweens::Delay(*this, length + extraSeconds, finish, animator ? animator->timeBase : TimeBase::Game);
}

// The gift box and then the audio ads are told of every screen, so that they can hold back while one is up.
void UIBase::AnnounceShow() {
    if (const GameManager* game = GameManager::Find()) game->giftManager->CallbackUiOtherShow(*this);
    if (PlayOnController* audioAds = PlayOnController::Find()) audioAds->CallbackUiOtherShow(*this);
}

void UIBase::AnnounceHide() {
    if (const GameManager* game = GameManager::Find()) game->giftManager->CallbackUiOtherHide(*this);
    if (PlayOnController* audioAds = PlayOnController::Find()) audioAds->CallbackUiOtherHide(*this);
}

}  // namespace wk
