#include "talking/gym/GymClaimPopup.h"

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"

namespace wk {

void GymClaimPopup::Awake() {
    OnTap(claimButton, [this] {
        SetClaimable(false);
        AfterInterstitial([this] { Pay(1); });
    });
    OnTap(claimX2Button, [this] {
        SetClaimable(false);
        WatchVideo(
            placement_, [this] { Pay(2); }, [this] { SetClaimable(true); });
    });
}

void GymClaimPopup::SetClaimable(bool isClaimable) {
    claimButton->interactable = isClaimable;
    claimX2Button->interactable = isClaimable;
}

void GymClaimPopup::Pay(int times) {
    if (coin_ > 0) Game().AddValueCoin(times * coin_);
    Claimed();
}

}  // namespace wk
