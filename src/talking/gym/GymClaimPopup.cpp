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

void GymClaimPopup::OfferCoins(int coin) {
    // A result that is already up is the same one's.
    if (Opening()) return;
    // Paid as the result shows, so that closing the app over it loses nothing; the claim counts them.
    OfferStoredCoins(coin, coin > 0 ? Game().AddValueCoinCountLater(coin) : Callback{});
}

void GymClaimPopup::OfferStoredCoins(int coin, Callback count) {
    if (Opening()) return;
    coin_ = coin;
    countCoins_ = std::move(count);
}

void GymClaimPopup::Pay(int times) {
    const Callback count = std::exchange(countCoins_, {});
    if (times > 1 && coin_ > 0) {
        // Counts the first share with the video's.
        Game().AddValueCoin((times - 1) * coin_);
    } else if (count) {
        count();
    }
    Claimed();
}

}  // namespace wk
