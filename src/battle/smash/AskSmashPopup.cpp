/*
 * Interrupts the smash mode to offer a choice between playing on by hand and the ultimate. Show
 * puts the traps away and turns touches off. KeepGoing restores both, while StartUltimate restores
 * neither and hands over to the ragdoll.
 */
#include "battle/smash/AskSmashPopup.h"

#include "ads/display/BannerMrec.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "foundation/Shortcuts.h"

namespace wk {

void AskSmashPopup::Start() {
    OnTap(keepPublishButton, [this] { KeepGoing(); });
    OnTap(ultimateButton, [this] { AfterInterstitial([this] { StartUltimate(); }); });
}

void AskSmashPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    // Saving must come first: HideAllTrap resets the current trap to None, and KeepGoing would
    // then have nothing to bring back.
    Smash().SaveTrapUsing();
    Smash().HideAllTrap();
    Smash().SetStateTouchs(false);
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void AskSmashPopup::Hide() {
    // SmashManager calls this whether or not the popup is up, so the banner is touched only on a
    // real close.
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void AskSmashPopup::KeepGoing() {
    LogEvent(DataGame::fbCLICK_KEEP_PUNISH);
    Hide();
    Smash().SetStateTouchs(true);
    Smash().ShowTrapAfterShowAskPopup();
}

void AskSmashPopup::StartUltimate() {
    // The monster may have been knocked out while the ad was up.
    if (!isOpenning || isHideRunning) return;
    LogEvent(DataGame::fbCLICK_ULTIMATE);
    Hide();
    Smash().characterRagdoll->UltimateShow();
    Smash().HideAllTrap();
}

}  // namespace wk
