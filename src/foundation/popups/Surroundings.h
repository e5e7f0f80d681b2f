#pragma once

/// What the shared popups and widgets ask of, and do to, the modes beneath them.
namespace wk::Surroundings {

bool IsHomeOpen();
bool IsPetWaitPopupOpen();
bool IsDuelRunning();

/// Only while the album is open.
void SetAlbumControl(bool isOn);
void SetVoiceListener(bool isOn);
void SetBottomNativePanel(bool isShown);
/// Offers the consent form again when the stored consent is not enough.
void OfferConsent();
void LeaveHomeForCoinShop();

}  // namespace wk::Surroundings
