/*
 * Plays the dress-up album through simulated touches and time, and checks what happens to monsters
 * dragged from the card onto the lawn, a stage or the bin. The fixture stores its preferences
 * before a test calls Launch, OpenWithWaiting then saves some monsters and opens the album, and
 * Place drags the card to a point in the world. Several tests restart the game midway to see what
 * was kept. Popups hold the map until they have closed, so the tests let time run after each
 * answer, except where a quick second answer is the point.
 */
#include <gtest/gtest.h>

#include "dressup/album/AlbumManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/album/SellMonsterPopup.h"
#include "dressup/album/SetPositionPlaceMonsterInAlbum.h"
#include "dressup/album/StageInLandAlbum.h"
#include "dressup/album/TextScoreMonster.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/popups/RewardedPopup.h"
#include "foundation/tutorial/TutorialManager.h"
#include "support/GameApp.h"

namespace wk {
namespace {

// In the world, as the album lies after its intro.
constexpr Vec2 kLawn{1.6f, 2};

// The world's origin falls on the middle of the screen, and y changes sign because screen
// positions grow downwards. The camera is not consulted, so the result holds for a view centred on
// the origin that is 1080 by 1920 pixels large.
Vec2 OnScreen(Vec2 world) { return Vec2{0.5f, 0.5f} + world * Vec2{kPixelsPerUnit / 1080, -kPixelsPerUnit / 1920}; }

struct AlbumTest : testing::Test, GameApp {
    AlbumTest() {
        Prefs().SetInt(DataGame::turnPlay, 3);
        Prefs().SetInt(DataGame::isUnlockButtonAlbum, 1);
        Prefs().SetInt(DataGame::isClickButtonBattleMixInHomeTutorial, 2);
        Prefs().SetInt(DataGame::isCompleteShowTutorialNoti1Album, 1);
    }

    static AlbumManager& Album() { return *Game().albumManager; }
    static SellMonsterPopup& Sale() { return *Game().sellMonsterPopup; }
    static Node& Card() { return Game().albumUI->monsterSpawnEventTrigger->node(); }

    // The monsters are saved before the album opens, and a count of 0 opens it with whatever the
    // store already holds. A failed ASSERT leaves this helper but not the test that called it, so
    // a caller that depends on the open album has to check for itself.
    void OpenWithWaiting(int count, int score = 10) {
        for (int i = 0; i < count; ++i) {
            const auto monster = std::make_shared<MonsterData>();
            monster->scoreMonster = score;
            Album().SaveMonsterData(monster);
        }
        RunFor(1);
        ASSERT_TRUE(Game().homeUI->ShowAlbum());
        RunFor(3);
    }
    // The pointer first rises by 0.2 units and then jumps to the target. Frames run between the
    // steps so that the press, the lift, the move and the release are handled one after another
    // and do not fall into one frame.
    void Drag(Vec2 from, Vec2 to) {
        Input::Press(0, OnScreen(from));
        for (const Vec2 at : {from + Vec2{0, 0.2f}, to}) {
            Frames(2);
            Input::Move(0, OnScreen(at));
        }
        Frames(2);
        Input::Release(0);
        Frames(2);
    }
    // Sells without touch input: it selects the first placed monster, moves it onto its own bin
    // and calls the drop handler. The selection has to come before the drop, and at(0) throws if
    // no monster has been placed.
    static void DropOnBin() {
        CharacterManager& view = *Album().characterManagerInAlbum.at(0);
        auto& place = *view.node().Get<SetPositionPlaceMonsterInAlbum>();
        Album().OnSelectMonster(view);
        view.node().SetWorldPosition(place.bin->WorldPosition());
        place.OnDrop();
    }
    void Place(Vec2 at) {
        Drag(Card().WorldPosition(), at);
        RunFor(0.5f);
    }
};

TEST(AlbumDropTest, TiesGoToTheFirstWayOutAndTheFirstRayThatHits) {
    const Rect box = Rect::Around({}, {2, 2});
    // The box reaches from -1 to 1, so a bare point at its centre needs 1.5 in each direction to
    // leave 0.5 of clearance. At equal length the order is left, right, up, down.
    EXPECT_EQ(WaysOutOf(box, {}, 0.5f), (std::array<Vec2, 4>{{{-1.5f, 0}, {1.5f, 0}, {0, 1.5f}, {0, -1.5f}}}));
    // What stands above the point has to clear the box as well: going down costs its whole height.
    EXPECT_EQ(WaysOutOf(box, {{-0.5f, 0}, {0.5f, 3}}, 0.5f),
              (std::array<Vec2, 4>{{{0, 1.5f}, {-2, 0}, {2, 0}, {0, -4.5f}}}));
    const std::vector grounds{Rect::Around({2, 0}, {2, 2}), Rect::Around({0, 5}, {2, 2})};
    // The ground on the right begins 1 away and the one above 4 away, yet the upper one wins, so
    // rays are tried in a fixed order and not by length. With a reach of 0.5 neither is hit and
    // the point stays where it is, as does a point already on ground.
    EXPECT_EQ(PullOntoGround(grounds, {}, 10), (Vec2{0, 4}));
    EXPECT_EQ(PullOntoGround(grounds, {}, 0.5f), Vec2{});
    EXPECT_EQ(PullOntoGround(grounds, {2, 0}, 10), (Vec2{2, 0}));
}

TEST_F(AlbumTest, AFullStageKeepsItsTimeOverARestartAndPaysOnce) {
    // This leaves 20 seconds to go to the default period of 300.
    Prefs().SetInt(Format(DataGame::seconDanceGetCoinStageInLandAlbum_id, 0), 280);
    Launch();
    OpenWithWaiting(3);
    const Vec2 floor = Album().GetStageTutorial().node().WorldPosition();
    Place(floor);
    Place(floor);
    // With two monsters the stage is not full, and these 25 seconds must not count: added to 280
    // they would already have passed 300.
    RunFor(25);
    Place(floor);
    EXPECT_FALSE(Album().GetStageTutorial().collectGoldButton->node().IsShown());
    RunFor(10);

    Relaunch();
    // Roughly 10 seconds ran on the full stage before the restart and at most 14 follow it.
    // Neither stretch covers the missing 20 by itself, so the button appears only if the time was
    // carried over.
    RunFor(10);
    OpenWithWaiting(0);
    const StageInLandAlbum& stage = Album().GetStageTutorial();
    ASSERT_TRUE(stage.collectGoldButton->node().IsShown());
    const int coins = Game().coinTotal;
    stage.collectGoldButton->onClick();
    // The second click comes before any frame has run, and the total below allows for a single
    // payment of 20.
    stage.collectGoldButton->onClick();
    RunFor(1);
    Game().rewardedPopup->Hide();
    RunFor(2);
    EXPECT_EQ(Game().coinTotal, coins + 20);
    EXPECT_TRUE(stage.processingObject->IsShown());
}

// A value that is negative once cut to an int gives way to 20 coins or 300 seconds. Zero is not
// negative and is kept, and shows with two digits as x00.
TEST_F(AlbumTest, ANegativeRemoteCoinValueReadsAsItsDefault) {
    struct Case {
        std::int64_t coins;
        std::int64_t seconds;
        const char* payout;
        int period;
    };
    // The larger numbers are -1000 and -1 in their low 32 bits.
    const Case cases[] = {{-1000, -1, "x20", 300},
                          {4'294'966'296, 4'294'967'295, "x20", 300},
                          {35, 120, "x35", 120},
                          {0, 0, "x00", 0},
                          {-1, -300, "x20", 300}};
    for (const Case& c : cases) {
        services.remote.values.Set(DataGame::coinCollectAfterProcessedDance_FBRemote, c.coins);
        services.remote.values.Set(DataGame::secondProcessingDanceCollectCoin_FBRemote, c.seconds);
        Relaunch();
        RunFor(1);
        OpenWithWaiting(0);
        EXPECT_EQ(Album().GetStageTutorial().coinCollectText->GetText(), c.payout) << c.coins;
        EXPECT_EQ(Prefs().GetInt(DataGame::secondProcessingDanceCollectCoin_FBRemote, 300), c.period) << c.seconds;
        ASSERT_TRUE(Game().albumUI->Opening());
        Game().albumUI->Hide();
    }
}

// While the fetch is pending, no remote value replaces the stored ones, so the check for negative
// numbers has to take place on reading as well as on storing.
TEST_F(AlbumTest, ANegativeCoinValueAlreadyInTheStoreReadsAsItsDefaultWhileTheFetchWaits) {
    services.remote.status = ServicesConfig::Remote::Status::Pending;
    Prefs().SetInt(DataGame::coinCollectAfterProcessedDance_FBRemote, -1000);
    Prefs().SetInt(DataGame::secondProcessingDanceCollectCoin_FBRemote, -1);
    Launch();
    RunFor(1);
    OpenWithWaiting(0);
    const StageInLandAlbum& stage = Album().GetStageTutorial();
    EXPECT_EQ(stage.coinCollectText->GetText(), "x20");
}

TEST_F(AlbumTest, AFullAlbumRefusesTheCardUntilTheScoreOpensALand) {
    Launch();
    OpenWithWaiting(13, 25);
    for (int i = 0; i < 11; ++i) Place(kLawn);
    // Eleven monsters are placed by now, so this limit makes the album exactly full.
    Album().countMonsterOnAlbumMax = 11;
    const MonsterRef refused = Album().monsterDataListDontInAlbum.front();
    Place(kLawn);
    EXPECT_TRUE(Game().notificationPopup->Opening());
    EXPECT_EQ(Album().characterManagerInAlbum.size(), 11u);
    EXPECT_EQ(Album().monsterDataListDontInAlbum.front(), refused);
    // After the refusal the limit stands at 12, which lets the same card in on the next try. That
    // twelfth monster takes the placed scores from 11 * 25 = 275 to 300, and the limit goes to 24,
    // which has to outlast a restart.
    EXPECT_EQ(Album().countMonsterOnAlbumMax, 12);

    Game().notificationPopup->Hide();
    RunFor(1);
    Place(kLawn);
    EXPECT_EQ(Album().countMonsterOnAlbumMax, 24);
    Relaunch();
    EXPECT_EQ(Album().countMonsterOnAlbumMax, 24);
}

TEST_F(AlbumTest, ASaleTakesOneAnswerAndADropOnTheClosingPopupAsksAgain) {
    Launch();
    OpenWithWaiting(1);
    const int coins = Game().coinTotal;
    Place(kLawn);
    DropOnBin();
    RunFor(1);
    ASSERT_TRUE(Sale().Opening());
    Sale().closeButton->onClick();
    // Closing was the first answer, so this click must sell nothing. The drop that follows comes
    // while the popup is still on its way out, and it has to bring the question back instead of
    // being lost.
    Sale().sellButton->onClick();
    DropOnBin();
    RunFor(2);
    ASSERT_TRUE(Sale().Opening());

    Sale().sellButton->onClick();
    Sale().sellButton->onClick();
    Sale().closeButton->onClick();
    RunFor(3);
    // Ten is the score that OpenWithWaiting gives by default, and a second paid click would make
    // it 20.
    EXPECT_EQ(Game().coinTotal, coins + 10);
    EXPECT_TRUE(Album().monstersData.monstersDataMaked.empty());
    EXPECT_FALSE(Album().isDraggingMonster);
    EXPECT_TRUE(Album().isStateControllAlbum);
}

TEST_F(AlbumTest, ANoticeAfterTheSalePopupKeepsTheMapStill) {
    Launch();
    OpenWithWaiting(2);
    Place(kLawn);
    // One placed monster now fills the album, so the second can be lifted from the card but cannot
    // stay.
    Album().countMonsterOnAlbumMax = 1;
    const Vec2 card = Card().WorldPosition();
    // Drag is no use here, because the target is the bin of the last monster in the list, which is
    // looked up after the card has been lifted.
    Input::Press(0, OnScreen(card));
    Frames(2);
    Input::Move(0, OnScreen(card + Vec2{0, 0.2f}));
    RunFor(1);
    Input::Move(0, OnScreen(Album()
                                .characterManagerInAlbum.back()
                                ->node()
                                .Get<SetPositionPlaceMonsterInAlbum>()
                                ->bin->WorldPosition()));
    Frames(2);
    Input::Release(0);
    RunFor(1);
    ASSERT_TRUE(Sale().Opening());

    Sale().closeButton->onClick();
    RunFor(1);
    EXPECT_TRUE(Game().notificationPopup->Opening());
    // The end of the sale would normally hand the map back, but the notice about the full album
    // follows it, and control must not return until that is hidden too.
    EXPECT_FALSE(Album().isStateControllAlbum);
    Game().notificationPopup->Hide();
    RunFor(1);
    EXPECT_TRUE(Album().isStateControllAlbum);
    EXPECT_EQ(Album().characterManagerInAlbum.size(), 1u);
    EXPECT_EQ(Album().monsterDataListDontInAlbum.size(), 1u);
}

TEST_F(AlbumTest, AMonsterTurnedAwayFromALockedStageStandsOnGroundWithItsScoreClearOfTheStage) {
    Launch();
    OpenWithWaiting(3);
    const StageInLandAlbum& stage = *Album().stageInLandAlbums.at(1);
    const Rect floor = stage.boxColliderDetect->WorldRect();
    // The points lie near the bottom edge, in the centre and at the top edge near the left corner,
    // so that different ways out of the stage are the nearest.
    const Vec2 drops[] = {{floor.Centre().x, floor.min.y + 0.1f}, floor.Centre(), {floor.min.x + 0.2f, floor.max.y}};
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        Place(drops[i]);
        Game().notificationPopup->Hide();
        RunFor(0.5f);
        // A monster that is turned away still stays in the album, so the one from drop i is found
        // at index i.
        const Node& monster = Album().characterManagerInAlbum.at(i)->node();
        const auto& place = *monster.Get<SetPositionPlaceMonsterInAlbum>();
        const Rect button = stage.adsUnlockButton->node().WorldRect();
        EXPECT_FALSE(place.colliderMonster->WorldRect().Overlaps(button)) << "drop " << i;
        EXPECT_FALSE(button.Contains(monster.Get<TextScoreMonster>()->scoreText->node().WorldPosition()))
            << "drop " << i;
        EXPECT_FALSE(place.appearance->WorldRect().Overlaps(stage.boxStageLock->WorldRect())) << "drop " << i;
        EXPECT_TRUE(place.grounds.front()->WorldRect().Contains(monster.WorldPosition())) << "drop " << i;
    }
}

TEST_F(AlbumTest, WithNothingWaitingThereIsNoTutorialAndNoCardToDrag) {
    Launch();
    OpenWithWaiting(0);
    EXPECT_FALSE(Game().tutorialManager->isShowing);
    // The event is raised directly, so the handler itself has to refuse when no monster is
    // waiting.
    Game().albumUI->monsterSpawnEventTrigger->onBeginDrag({});
    EXPECT_TRUE(Album().characterManagerInAlbum.empty());
}

TEST_F(AlbumTest, AStageIsUnlockedWhileItsCoverStillFades) {
    Launch();
    StageInLandAlbum& stage = *Album().stageInLandAlbums.at(1);
    SetFlag(Format(DataGame::isUnlockStageInLandAlbum_id, stage.idStage));
    stage.UpdateData();
    // No frame has run since the update, so the cover is still there; whether the stage is
    // unlocked must not be judged by it.
    EXPECT_TRUE(stage.lockObject->IsActive());
    EXPECT_TRUE(stage.IsUnlock());
}

TEST_F(AlbumTest, TheCardLeavesTheSecondStagesButtonFreeAndTheLawnPansTheMap) {
    Launch();
    OpenWithWaiting(2);
    EXPECT_FALSE(Card().WorldRect().Overlaps(Album().stageInLandAlbums.at(1)->adsUnlockButton->node().WorldRect()));
    Place(Album().GetStageTutorial().node().WorldPosition());
    Drag(kLawn, kLawn - Vec2{2, 0});
    // The finger went 2 units to the left on open lawn, and the map has to follow it beyond 1.5.
    EXPECT_LT(Album().bgAlbumObject->position.x, -1.5f);
}

}  // namespace
}  // namespace wk
