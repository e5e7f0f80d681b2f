/*
 * Builds what hit-the-mouse shows over its field: the display during play and the popup after a
 * lost game. BuildHitMouseScreens puts the first among the screens and the second among the
 * popups, and stores both in the mini games manager. The labels for scores and coins are created
 * empty and kept in fields, so the game can write to them without searching the nodes.
 */
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "scenes/minigames/MiniGames.h"
#include "talking/hitmouse/DotMousePassUI.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/HitMouseUI.h"
#include "talking/hitmouse/LoseMiniGamePopup.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

std::vector<DotMousePassUI*> BuildDots(Node& screen) {
    // The number of dots comes from the rule of the game itself, so tray and dots follow when the
    // allowed passes change.
    constexpr int kCount = HitMouseManager::kPassesToLose;
    constexpr float kSpacing = 80;
    Image* tray =
        ui::Pill(screen, "passes",
                 {.at = {70, -170}, .size = {kSpacing * kCount + 16, 92}, .anchor = ui::kTop, .color = ui::kSmoke});
    std::vector<DotMousePassUI*> dots;
    for (int index = 0; index < kCount; ++index) {
        // Centres the row on the tray. With four dots the offsets would be -120, -40, 40 and 120.
        // The division by 2.0f matters: in whole numbers 3 / 2 gives 1, and an even row would sit
        // off centre.
        auto& dot =
            ui::Holder<DotMousePassUI>(tray, {.at = {kSpacing * (static_cast<float>(index) - (kCount - 1) / 2.0f), 0}});
        ui::Image(dot, "treat", "whack/field/dot");
        // The lit picture lies over the plain treat, so switching it alone turns a dot on or off
        // and the treat stays visible underneath.
        dot.dotActiveImage = ui::Image(dot, "dotActiveImage", "whack/field/dot_lit");
        // Stored from left to right, so the index in the list is also the place in the row.
        dots.push_back(&dot);
    }
    return dots;
}

HitMouseUI* BuildHud(Node& screens) {
    constexpr Vec2 kCounterSize{250, 76};
    auto& hud = ui::Screen<HitMouseUI>(screens, {.time = TimeBase::Real});
    // The two counters share a column, 98 apart at a height of 76, which leaves 22 between them.
    hud.bestScoreText =
        ui::IconCounter(hud, "bestScoreText", "ui/icon/crown", {{175, -72}, kCounterSize, ui::kTopLeft});
    hud.coinText = ui::IconCounter(hud, "coinText", "ui/icon/coin", {{175, -170}, kCounterSize, ui::kTopLeft});
    hud.scoreText = ui::Label(
        hud, "scoreText",
        {.at = {70, -66}, .size = {400, 130}, .anchor = ui::kTop, .fontSize = 104, .style = ui::TextStyle::Outlined});
    hud.dotMousePassUIs = BuildDots(hud.node());
    hud.closeButton = ui::CornerButton(hud, "closeButton", ui::kRed, "ui/icon/close");
    hud.coinUpTextPooling = ui::GainLabels(hud, "coinUpTextPooling");
    return &hud;
}

// Crown, words and confetti hang below one tilted group, so the popup can show or hide the whole
// badge with a single node. It is not hidden here.
Node* BuildBestBadge(Node& panel) {
    Node* badge = ui::Group(panel, "bestScoreNotiObject", {.at = {305, 255}});
    badge->rotation = -12;
    ui::Pulse(ui::Image(badge, "crown", "ui/icon/crown", {.at = {0, 40}, .size = {140, 140}}));
    ui::Label(badge, "text",
              {.at = {0, -60}, .size = {200, 80}, .term = "NewBest", .fontSize = 48, .style = ui::TextStyle::Outlined});
    ui::Ambience(badge, "confetti", {ui::ConfettiBurst()});
    return badge;
}

LoseMiniGamePopup* BuildResult(Node& popups) {
    constexpr Vec2 kButtonSize{370, 150};
    auto& popup = ui::Popup<LoseMiniGamePopup>(popups, ui::ResultPopup("HitMouseOver", ui::kPink));
    Node& panel = ui::PanelOf(popup);
    // ResultShowcase returns just the picture, so the sway leaves the rays and the sand plate
    // still.
    ui::Sway(ui::ResultShowcase(panel, "whack/feast", {.at = {-20, 220}}, 440), 4);
    // Both lines have to fit on the showcase's plate, which spans -205 to 45. The score takes -80
    // to 30 and the coins -180 to -90.
    popup.scoreText = ui::Label(panel, "scoreText", {.at = {0, -25}, .size = {700, 110}, .fontSize = 84});
    popup.earnedCoinText = ui::Label(panel, "earnedCoinText", {.at = {0, -135}, .size = {700, 90}, .fontSize = 60});
    popup.bestScoreNotiObject = BuildBestBadge(panel);
    popup.quitButton = ui::Button(panel, "quitButton",
                                  {.at = {-200, ui::kResultButtonRow},
                                   .size = kButtonSize,
                                   .paint = ui::kBlue,
                                   .icon = "ui/icon/left",
                                   .term = "MiniGameQuit"});
    popup.replayButton = ui::Button(
        panel, "replayButton",
        {.at = {200, ui::kResultButtonRow}, .size = kButtonSize, .icon = "ui/icon/replay", .term = "Replay"});
    // Called after the badge and its confetti have been added, as the title should end up in front
    // of them.
    ui::TitleOnTop(popup);
    return &popup;
}

}  // namespace

void BuildHitMouseScreens(const GameScene& scene, MiniGameInTalkingManager& games) {
    games.hitMouseUI = BuildHud(scene.screens);
    games.loseMiniGamePopup = BuildResult(scene.popups);
}

}  // namespace wk
