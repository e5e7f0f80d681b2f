/*
 * Drives the smash mode's own screen: the home button and the three trap buttons. A tap on a trap
 * button reaches the listener set in Start, which asks SmashManager to show or hide the trap, and
 * the manager then marks the buttons. Taps also set clickUi, which the manager's tutorial watches.
 */
#include "battle/smash/SmashUI.h"

#include "ads/AdsManager.h"
#include "battle/smash/GoldDropInSmashController.h"
#include "battle/smash/ItemSmash.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {

void SmashUI::Start() {
    OnTap(homeButton, [this] { GoHome(); });
    for (const TrapName trap : kTraps) {
        ItemOf(trap).AddListener([this, trap](bool isWanted) {
            clickUi = true;
            isWanted ? Smash().ShowTrap(trap) : Smash().HideTrap(trap);
        });
    }
}

void SmashUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    for (const TrapName trap : kTraps) ItemOf(trap).SetStateItem(true);
    // Cleared on each opening, or a tap from an earlier visit would end the tutorial at once.
    clickUi = false;
    // The early return above keeps a repeated Show from counting another play towards the mission.
    Game().dailyMissionPopup->AddPlaySmash(1);
    Surroundings::OfferConsent();
    if (!Flag(DataGame::isDoneDraggingMonsterInSmashTutorial)) Ads().SetIgnoreCollabShowingOneTurn();
    Ads().ShowCollab(PositionShowCollab::Smash_Screen, true);
}

void SmashUI::SetDisableAllItem() {
    for (const TrapName trap : kTraps) ItemOf(trap).SetStateItem(false);
}

void SmashUI::SetStateUI(bool isState) { homeButton->node().SetActive(isState); }

ItemSmash& SmashUI::ItemOf(TrapName trap) const {
    // The order must match the values of TrapName, as in SmashManager::NodeOf, or a button would
    // drive the wrong trap.
    return *std::array{stickItem, sawItem, gManItem}.at(static_cast<std::size_t>(trap));
}

void SmashUI::GoHome() {
    // Set before the interstitial, so the tutorial's wait can end without depending on when the ad
    // closes.
    clickUi = true;
    AfterInterstitial([] {
        Smash().Hide();
        Game().ChangePhaseHome();
        // Leaving before the knock-out forfeits the coins.
        Smash().goldDropInSmashController->DestroyAllGoldDrop();
    });
}

}  // namespace wk
