/*
 * Sends simulated fingers at buttons, lists, draggable pieces and a zoomable map, and checks who
 * receives the touch. The fixture's canvas outlives scene changes, and OnScreen turns its pixel
 * positions into the screen positions that Input takes.
 */
#include <gtest/gtest.h>

#include "engine/input/Draggable.h"
#include "engine/input/PanZoom.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "support/TestApp.h"

namespace wk {
namespace {

struct InputTest : testing::Test, TestApp {
    Node& canvas = Canvas::Make(Scenes::Persistent(), "Canvas", {SortingLayer::UI}).node();
    int clicks = 0;

    Vec2 OnScreen(Vec2 pixels) const { return Camera::Main().WorldToScreen(canvas.ToWorld().Point(pixels)); }

    Button* CountingButton(ui::Of parent, Vec2 at = {}) {
        Button* button = ui::Button(parent, "button", {.at = at, .text = "Go"});
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    // The press, move and release are all sent before a frame runs. Equal ends make a tap.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Press(0, OnScreen(from));
        Input::Move(0, OnScreen(to));
        Input::Release(0);
        Frames(3);
    }
};

TEST_F(InputTest, OnlyALiftedButtonTakesTapsThroughABlocker) {
    Button* button = CountingButton(canvas);
    Swipe({}, {});
    // The release lies 600 pixels away from the button, so this does not count as a click.
    Swipe({}, {0, 600});
    EXPECT_EQ(clicks, 1);

    ui::Blocker(canvas, "blocker")->sorting = Sorting{SortingLayer::UI, 100};
    Swipe({}, {});
    EXPECT_EQ(clicks, 1);
    button->node().sorting = Sorting{SortingLayer::UI, 101};
    Swipe({}, {});
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, ScrollingAListIsNoTapAndWhatIsClippedTakesNone) {
    ScrollView* view = ui::Scroll(canvas, "list", {.size = {600, 400}});
    view->content->size = {600, 2000};
    // The content's top edge meets the view's at y = 200, which puts its centre at -800. This
    // button therefore appears at 0, in plain sight, and the next one at -600, below the view's
    // edge at -200.
    CountingButton(view->content, {0, 800});
    CountingButton(view->content, {0, 200});
    Swipe({0, -600}, {0, -600});
    Swipe({}, {0, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->Offset(), 50, 1);
}

TEST_F(InputTest, ALongListMakesOnlyTheCellsInSight) {
    RecyclingList* list = ui::List(canvas, "list", {.size = {600, 400}}, 100);
    list->cellPrefab = [](Node& parent) -> Node& { return parent.AddChild(); };
    list->fillCell = [](Node& cell, int index) { cell.name = std::to_string(index); };
    list->Reload(1000);
    list->JumpTo(900);
    Frames();
    EXPECT_EQ(list->CellAt(900)->name, "900");
    EXPECT_NEAR(list->CellAt(900)->WorldPosition().y, 0, 1e-3f);
    // With one 100-pixel cell centred, a view of 400 shows three whole cells and two halves, so
    // five are enough for 1000 rows.
    EXPECT_LE(list->scrollView->content->Children().size(), 5u);
}

TEST_F(InputTest, HidingAndFocusLossEndADrag) {
    Node& piece = *ui::Blocker(canvas, "piece");
    auto& draggable = piece.Add<Draggable>();
    draggable.onDeselect.Add(&piece, [this] { ++clicks; });
    // Hiding the piece has to come last, as nothing shows it again for another round.
    const Callback interruptions[] = {[&] { app->SetFocus(false); }, [&] { piece.SetActive(false); }};
    for (const Callback& interrupt : interruptions) {
        Input::Press(0, OnScreen({}));
        Frames();
        ASSERT_TRUE(draggable.IsHeld());
        interrupt();
        EXPECT_FALSE(draggable.IsHeld());
        // The drag has already ended, so this late release must not report a second deselection.
        Input::Release(0);
        Frames(2);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, ASecondFingerPinchesOnlyWithMultiTouch) {
    auto& map = ui::Blocker(canvas, "map")->Add<PanZoom>();
    map.isLimited = false;
    for (const bool isMultiTouch : {false, true}) {
        Input::SetMultiTouch(isMultiTouch);
        Input::Press(0, OnScreen({}));
        Input::Press(1, OnScreen({200, 0}));
        Input::Move(1, OnScreen({280, 0}));
        Frames(2);
        Input::CancelAll();
        // The fingers move from 200 to 280 pixels apart, and 280 / 200 = 1.4. The scale carries
        // over between rounds, so the round without multi-touch has to come first.
        EXPECT_NEAR(map.node().scale.x, isMultiTouch ? 1.4f : 1, 1e-3f);
    }
}

}  // namespace
}  // namespace wk
