/*
 * Drives a popup through overlapping Show, Hide and ShowWhenClosed calls, running time on between
 * them, and checks the outcome by hit tests, the node's state and the number of completed
 * closings.
 */
#include <gtest/gtest.h>

#include "engine/gfx/DrawList.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/UIBase.h"
#include "scenes/kit/Kit.h"
#include "support/TestApp.h"

namespace wk {

namespace {

struct CountingScreen : UIBase {
    int closings = 0;

    void CallHided() override {
        UIBase::CallHided();
        ++closings;
    }
};

struct Screen : testing::Test, TestApp {
    CountingScreen& popup = ui::Popup<CountingScreen>(Canvas::Make(Scenes::Persistent(), "canvas", {}));

    Screen() {
        popup.Show();
        RunFor(1);
    }
};

TEST_F(Screen, AClosingScreenRefusesShowAndHideAndTakesNoTaps) {
    // With game time stopped, the closing can finish below only if it runs on unscaled time.
    Time::SetScale(0);
    EXPECT_NE(HitTest({}), nullptr);
    popup.Hide();
    popup.Hide();
    popup.Show();
    EXPECT_EQ(HitTest({}), nullptr);
    // The second Hide and the Show fell within the closing, so one closing is counted and the
    // screen stays away.
    RunFor(1);
    EXPECT_EQ(popup.closings, 1);
    EXPECT_FALSE(popup.node().IsActive());
}

TEST_F(Screen, AScreenWantedWhileClosingComesBackUnlessHiddenAgain) {
    popup.Hide();
    popup.ShowWhenClosed();
    RunFor(1);
    EXPECT_EQ(popup.closings, 1);
    EXPECT_NE(HitTest({}), nullptr);

    popup.Hide();
    popup.ShowWhenClosed();
    // The later Hide withdraws the wish to come back.
    popup.Hide();
    RunFor(1);
    EXPECT_FALSE(popup.Opening());

    // Here the hide ends before the show that it cut short.
    popup.Show();
    popup.Hide();
    popup.ShowWhenClosed();
    RunFor(1);
    EXPECT_TRUE(popup.node().IsActive());
}

}  // namespace

}  // namespace wk
