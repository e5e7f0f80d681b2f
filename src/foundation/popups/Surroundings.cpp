#include "foundation/popups/Surroundings.h"

#include "foundation/GameManager.h"

namespace wk::Surroundings {

bool IsHomeOpen() { return false; }

bool IsPetWaitPopupOpen() { return false; }

bool IsDuelRunning() { return false; }

void SetAlbumControl(bool /*isOn*/) {}

void SetVoiceListener(bool /*isOn*/) {}

void SetBottomNativePanel(bool /*isShown*/) {}

void OfferConsent() {}

void LeaveHomeForCoinShop() {}

}  // namespace wk::Surroundings
