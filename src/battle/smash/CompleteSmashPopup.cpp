/*
 * Presents the knock-out with animation, sound and banner, and pays for the arena's coins from
 * CallShowed. The home button leads through an interstitial to SmashManager::Hide, which closes
 * this popup in turn.
 */
#include "battle/smash/CompleteSmashPopup.h"

#include "ads/display/BannerMrec.h"
#include "battle/smash/GoldDropInSmashController.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/widgets/CoinPayout.h"

namespace wk {
void CompleteSmashPopup::Start() {
    OnTap(homeButton, [] {
        AfterInterstitial([] {
            Smash().Hide();
            Game().ChangePhaseHome();
        });
    });
}

void CompleteSmashPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    koAnimator->Play("Show");
    PlaySound(Clips().kOAudioClip);
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void CompleteSmashPopup::Hide() {
    // SmashManager::Hide also runs when the player leaves before a knock-out; without this check
    // the animation and the consent offer would follow there too.
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    koAnimator->Play("Hide");
    Surroundings::OfferConsent();
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void CompleteSmashPopup::CallShowed() {
    UIBase::CallShowed();
    // Each coin in the arena counts as one. The call also empties the list of coins, so the same
    // ones cannot be paid for again.
    AddCoinWithShowCoinTotal(Smash().goldDropInSmashController->DestroyAllGoldDrop());
}

void CompleteSmashPopup::AddCoinWithShowCoinTotal(int cointAdd) { PayWithCounter(*coinAnimator, cointAdd); }

}  // namespace wk
