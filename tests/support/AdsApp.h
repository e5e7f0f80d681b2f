/*
 * Sets up a player past the tutorials with both interstitial delays at zero, and offers helpers to
 * steer ads, press buttons and check that the game runs on. The constructor does not launch, so a
 * test can still change settings first.
 */
#pragma once

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "support/GameApp.h"

namespace wk {

/// A player on the home screen, with no ad cooldowns. Tests switch on the formats that they need.
struct AdsApp : GameApp, testing::Test {
    AdsApp() {
        Prefs().SetInt(DataGame::turnPlay, 3);
        Prefs().SetInt(DataGame::isClickButtonBattleMixInHomeTutorial, 2);
        Remote(DataGame::time_Delay_Show_Inter_Between_StartGameToInter_FBRemote, 0);
        Remote(DataGame::time_Delay_Show_Inter_Between_InterToInter_FBRemote, 0);
    }

    void Remote(std::string_view key, Json value = 1) { services.remote.values.Set(key, std::move(value)); }

    // Reaches the configuration registered as a service, so it needs a launched game, unlike
    // Remote, which writes to the fixture's own `services`.
    static ServicesConfig::Ads& Steering() { return Service<ServicesConfig>().ads; }

    static bool IsShown(std::string_view name) {
        const Node* node = Scenes::Root().Find(name);
        return node && node->IsShown();
    }

    void Tap(std::string_view view, std::string_view button = "closeButton") {
        // A failed assertion leaves only Tap; the calling test goes on.
        ASSERT_TRUE(IsShown(view)) << view;
        Scenes::Root().Find(view)->Find(button)->Get<Button>()->onClick();
        Frames(4);
    }

    static void ExpectGameRuns() {
        EXPECT_EQ(Time::Scale(), 1);
        for (const char* cover : {"bgBetweenInter", "bgBlackCanvasObject", "WaitLoadingUI"})
            EXPECT_FALSE(IsShown(cover)) << cover;
    }
};

}  // namespace wk
