/*
 * Builds the layers that lie over the game's screens and hands their pointers to the GameManager.
 * The tutorial, the marketing panel and the other overlays each get a canvas with its own sorting
 * order, so their depth doesn't depend on the order of building. Within the overlays canvas it
 * does: a later child lies over an earlier one. What should appear on demand is built hidden, and
 * its owner shows it later.
 */
#include "scenes/foundation/Overlays.h"

#include "data/InformationProject.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/popups/NoticationLineFadeUI.h"
#include "foundation/screen/FadeBlackUI.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/view/MKTUI.h"
#include "foundation/view/ReportManager.h"
#include "foundation/widgets/WaitingUI.h"
#include "scenes/foundation/Transition.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

/// The hand's picture reaches 220 px right of its fingertip, and is drawn at 0.85.
constexpr float kHandScale = 0.85f;
// Comes to 187 pixels. It must use the same scale as the drawn hand, or the reach stops matching
// the picture.
constexpr float kHandReach = 220 * kHandScale;

TutorialManager* BuildTutorial(Node& root) {
    Node& canvas = Canvas::Make(root, "Tutorial", {SortingLayer::UI, kTutorialMaskOrder}).node();
    auto& tutorial = ui::Holder<TutorialManager>(canvas, {.anchor = ui::kStretch});
    Image* mask = ui::Hidden(ui::Shade(tutorial, "maskObject"));
    // The mask just darkens. Taps are stopped by the separate blocker below, so either can be
    // shown without the other.
    mask->raycastTarget = false;
    tutorial.maskObject = &mask->node();
    tutorial.ignoreTouchObject = ui::Hidden(ui::Blocker(tutorial, "ignoreTouchObject"));

    tutorial.pointHand = ui::Hidden(ui::Group(tutorial, "pointHand"));
    // Lifts the hand out of its canvas's order: the mask is at kLiftOrder - 1 and the hand at
    // kLiftOrder + 1, so whatever is raised to kLiftOrder shows between them.
    tutorial.pointHand->sorting = Sorting{SortingLayer::UI, kTutorialHandOrder};
    tutorial.handSCG = &tutorial.pointHand->Add<StateCanvasGroup>();
    tutorial.handObject = ui::Group(tutorial.pointHand, "handObject");
    ui::Sprite(ui::Stage(tutorial.handObject, "stage", {}, kHandScale), "hand", "ui/hand");
    tutorial.handReach = kHandReach;
    return &tutorial;
}

NoticationLineFadeUI* BuildNotices(Node& canvas) {
    auto& notices = ui::Holder<NoticationLineFadeUI>(canvas);
    notices.notificationLinePooling = &ui::Holder<NotificationLinePooling>(notices);
    // Stored here and run later, when the pool wants a line. It captures nothing, so it can
    // outlive this function; the parent comes as an argument.
    notices.notificationLinePooling->prefab = [](Node& parent) -> NotificationLine& {
        auto& line = ui::Holder<NotificationLine>(parent);
        ui::Pill(line, "band", {.size = {980, 140}, .color = ui::kInk.WithAlpha(0.88f)});
        line.valueText = ui::Label(line, "valueText", {.size = {900, 120}, .style = ui::TextStyle::Light});
        return line;
    };
    return &notices;
}

FadeBlackUI* BuildFade(Node& canvas) {
    Node& black = ui::Hidden(ui::Shade(canvas, ui::NameOf<FadeBlackUI>(), kBlack))->node();
    // The shade, the fade and its canvas group share one node, so the group acts on the black
    // itself.
    auto& fade = black.Add<FadeBlackUI>();
    fade.bgSCG = &black.Add<StateCanvasGroup>();
    return &fade;
}

Node* BuildWaiting(Node& canvas) {
    auto& waiting = ui::Holder<WaitingUI>(canvas, {.anchor = ui::kStretch});
    ui::Shade(waiting, "dim");
    ui::Bob(ui::Image(waiting, "figure", "loading/figure/honey", {.at = {0, 120}}), 24, 0.7f);
    waiting.textLoading =
        ui::Label(waiting, "textLoading", {.at = {0, -110}, .fontSize = 68, .style = ui::TextStyle::Outlined});
    // Returns the bare node because the game keeps this popup as a Node, unlike its neighbours.
    return ui::Hidden(&waiting.node());
}

MKTUI* BuildMarketingPanel(Node& canvas) {
    constexpr Vec2 kButtonSize{300, 110};
    auto& panel = ui::Holder<MKTUI>(canvas, {.anchor = ui::kStretch});
    panel.blueScreenButton = ui::Button(panel, "blueScreenButton",
                                        {.at = {-160, -400},
                                         .size = kButtonSize,
                                         .anchor = ui::kTop,
                                         .paint = ui::kBlue,
                                         .text = "Blue Screen: False",
                                         .fontSize = 32});
    // The label that the button made from its text, kept so that the panel can reword it.
    panel.blueScreenText = ui::LabelOf(panel.blueScreenButton);
    panel.stateUIButton = ui::Button(
        panel, "stateUIButton",
        {.at = {160, -400}, .size = kButtonSize, .anchor = ui::kTop, .paint = ui::kBlue, .text = "UI", .fontSize = 32});

    // Over every background, under the monster.
    Image* plain = ui::Hidden(ui::Shade(panel, "backgroundMKT", Color::Hex(0x0047ff)));
    // Covers the whole screen, so it must let taps through to what lies above and below.
    plain->raycastTarget = false;
    // A child of the panel for ownership, but sorted into the background layer by itself. It is
    // hidden apart from the panel, so showing the panel doesn't bring the plain colour with it.
    plain->node().sorting = Sorting{SortingLayer::Background, kOverlaysOrder};
    panel.backgroundMKTs = {&plain->node()};
    return ui::Hidden(&panel);
}

void BuildDebugReport(Node& canvas) {
    auto& report = ui::Holder<ReportManager>(canvas, {.at = {0, -22}, .anchor = ui::kTop});
    // Put together once, when the overlays are built.
    const std::string build = fmt::format("Debug build {} ({})", Project().versionCodeAndroid, Project().dateBuildSave);
    ui::Label(report, "buildText", {.text = build, .fontSize = 28, .style = ui::TextStyle::Outlined});
}

}  // namespace

void BuildOverlays(Node& root, GameManager& game) {
    game.tutorialManager = BuildTutorial(root);

    Node& canvas = Canvas::Make(root, "Overlays", {SortingLayer::UI, kOverlaysOrder}).node();
    game.mktUI = BuildMarketingPanel(Canvas::Make(root, "Marketing", {SortingLayer::UI, kMarketingOrder}).node());
    // From here on the order is the depth: the waiting figure shows over the black fade, and the
    // input blocker lies over both. The debug text comes last, on top.
    game.noticationLineFadeUI = BuildNotices(canvas);
    game.transitionUI = BuildTransition(canvas);
    game.fadeBlackUI = BuildFade(canvas);
    game.waitingPopup = BuildWaiting(canvas);
    game.ignoreRaycastUI = ui::Hidden(ui::Blocker(canvas, "ignoreRaycastUI"));
    BuildDebugReport(canvas);
}

}  // namespace wk
