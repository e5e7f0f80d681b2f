/*
 * Launches the game, runs it until a gift box in the editor has fallen almost to the height where
 * its popup opens by itself, then completes the look and checks the transition frame by frame for
 * input let through or a popup opened.
 */
#include <gtest/gtest.h>

#include "dressup/editor/GameplayUI.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/TransitionUI.h"
#include "progression/gift/GiftManager.h"
#include "progression/gift/GiftPopup.h"
#include "support/GameApp.h"

namespace wk {
namespace {

struct InputBlock : testing::Test, GameApp {};

// A gift that would open by itself under the edit screen's transition would hand input back halfway through it.
TEST_F(InputBlock, TheTransitionKeepsTapsOutToItsEndAndTheGiftShut) {
    services.remote.values.Set(DataGame::timeDelayGiftDrop_FBRemote, 5);
    Launch();
    GameManager& game = Game();
    GiftManager& gift = *game.giftManager;
    const Node& box = gift.giftBoxButton->node();
    const float autoOpenAt = gift.pointAutoShowGiftPopup->WorldPosition().y;
    const auto nearsTheAutoOpening = [&] { return box.IsShown() && box.WorldPosition().y < autoOpenAt + 0.3f; };
    // The limit of 6000 frames makes a box that stays away fail the assertion below instead of
    // looping for good.
    for (int frame = 0; frame < 6000 && !nearsTheAutoOpening(); ++frame) {
        Frames();
    }
    ASSERT_TRUE(game.gameplayUI->Opening() && box.IsShown()) << "a box falls in the editor";
    game.gameplayUI->completeButton->onClick();
    Frames();
    ASSERT_TRUE(game.transitionUI->isOpenning);
    bool gaped = false;
    bool opened = false;
    while (game.transitionUI->isOpenning) {
        Frames();
        opened = opened || gift.giftPopup->Opening();
        // The transition is asked again after the frame: on the frame that ends it input may
        // already be free, and that is no gap.
        gaped = gaped || (game.transitionUI->isOpenning && !IsInputBlocked());
    }
    EXPECT_FALSE(opened);
    EXPECT_FALSE(gaped);
}

}  // namespace
}  // namespace wk
