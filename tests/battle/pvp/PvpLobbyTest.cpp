/*
 * Looks at the lobby around a battle: its monster list, the timed gift box and the connection
 * check. The gift tests share one path, in which the box shows up after a wait, its button opens
 * the popup, and the popup's claim or close button decides whether the box stays. Results are read
 * from the prefs, the event counts and the state of the popups.
 */
#include <gtest/gtest.h>

#include "battle/pvp/gift/GiftPvpController.h"
#include "battle/pvp/gift/GiftPvpPopup.h"
#include "battle/pvp/lobby/ControllEndhancedListCharacterInLobbyPvp.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/tutorial/TutorialManager.h"
#include "support/PvpApp.h"

namespace wk {
namespace {

struct PvpLobbyTest : PvpApp, testing::Test {
    static GiftPvpController& Box() { return *Pvp().lobbyPvpUI->giftPvpController; }
    static GiftPvpPopup& Popup() { return *Pvp().giftPvpPopup; }

    void OpenGift() {
        // The gift may take up to 106 seconds of app time to appear. A failed ASSERT leaves just
        // this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Box().isGiftShowing; }, 106));
        Box().giftButton->onClick();
        Frames();
    }
};

TEST_F(PvpLobbyTest, TheListSortsACopyBehindTheCellForANewMonster) {
    OpenLobby(9);
    const MonsterList& list = *Pvp().lobbyPvpUI->controllEndhancedListCharacterInLobbyPvp;
    EXPECT_EQ(list.scroller->Count(), 3);
    // Index 0 is the cell for a new monster, so the best of the nine, with 38, is at index 1. The
    // collection itself keeps its order and still begins with 30.
    EXPECT_EQ(list.monsterDataList.at(1)->scoreMonster, 38);
    EXPECT_EQ(CollectedMonsters().size(), 9);
    EXPECT_EQ(CollectedMonsters().front()->scoreMonster, 30);
}

TEST_F(PvpLobbyTest, TheDaysFirstGiftIsFreeEvenOnTheFirstAndEachPaysOnce) {
    clock.now -= std::chrono::days(9);
    OpenLobby();
    OpenGift();
    ASSERT_TRUE(Popup().freePanelObject->IsActive());
    Popup().claimButton->onClick();
    // The second click comes before the popup has had a frame to close, and must not pay again.
    Popup().claimButton->onClick();
    // For 70 seconds after the claim no new gift may appear; the next one is waited for in
    // OpenGift.
    RunFor(70);
    EXPECT_EQ(Prefs().GetInt("Rocket_count"), Popup().countBoostersFreeGetted);
    EXPECT_FALSE(Box().isGiftShowing);

    OpenGift();
    ASSERT_TRUE(Popup().adsPanelObject->IsActive());
    const int dolla = Prefs().GetInt("dollaTotal");
    Popup().claimAdsButton->onClick();
    Popup().claimAdsButton->onClick();
    RunFor(2);
    // The free gift has already paid boosters of this kind too, so both amounts add up here.
    EXPECT_EQ(Prefs().GetInt("Thor_count"), Popup().countBoostersFreeGetted + Popup().countBoostersAdsGetted);
    EXPECT_EQ(Prefs().GetInt("dollaTotal"), dolla + Popup().dollaAdsGetted);
}

TEST_F(PvpLobbyTest, AGiftClosedAtOnceStaysAndStartsNoTutorial) {
    Prefs().SetInt("isCompleteTutorialClickClaimGiftFreePvp", 0);
    OpenLobby();
    OpenGift();
    // The popup is closed before the pending tutorial gets to start, and a gift that was not
    // claimed has to remain.
    RunFor(0.4f);
    Popup().closeButton->onClick();
    RunFor(1);
    EXPECT_FALSE(Game().tutorialManager->isShowing);
    EXPECT_TRUE(Box().isGiftShowing);
}

TEST_F(PvpLobbyTest, WithoutANetworkTheCheckFailsAtOnceAndClosesTheLobby) {
    services.network = ServicesConfig::Network::Offline;
    OpenLobby();
    std::optional<bool> answer;
    Pvp().CheckConnection([&answer](bool isConnected) { answer = isConnected; });
    // No frame has run since the call, so the answer was given inside it. The zero event count
    // shows that no request was sent.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(EventCount("httpsGet"), 0);
    EXPECT_FALSE(Game().waitingPopup->IsActive());

    RunFor(0.5f);
    // Confirming the message is what closes the lobby, so the popup first gets half a second to
    // open.
    Game().notificationPopup->okButton->onClick();
    RunFor(1);
    EXPECT_FALSE(Pvp().lobbyPvpUI->Opening());
}

}  // namespace

}  // namespace wk
