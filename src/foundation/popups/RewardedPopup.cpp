/*
 * Collects the callbacks of the rewards it confirms and runs them all, in order of arrival, once
 * it has closed.
 */
#include "foundation/popups/RewardedPopup.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

void RewardedPopup::Awake() {
    OnTap(getButton, [this] { Hide(); });
}

void RewardedPopup::ShowCallback(Callback callbackHided) {
    callbacksHided_.push_back(std::move(callbackHided));
    // While the popup is open, the callback just joins the list.
    if (!isOpenning) ShowWhenClosed();
}

void RewardedPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
}

void RewardedPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetAlbumControl(true);
    if (!Surroundings::IsPetWaitPopupOpen()) Surroundings::SetBottomNativePanel(false);
}

void RewardedPopup::CallHided() {
    UIBase::CallHided();
    // The list is emptied first, so a reward added by one of these callbacks waits for the next
    // showing.
    for (const Callback& grant : std::exchange(callbacksHided_, {})) Call(grant);
}

}  // namespace wk
