/*
 * Builds the two popups that close a gym session, one for a workout and one for a contest show,
 * and stores them in the mini games manager. Both start from the shared ResultPopup frame, add
 * their own values in the upper part and end with the same pair of claim buttons. The value labels
 * are created without text and kept in the popup's fields, to be filled in when there is a result.
 */
#include "scenes/GameScene.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "scenes/minigames/MiniGames.h"
#include "talking/gym/GymCompleteUI.h"
#include "talking/gym/GymStageCompleteUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

/// Pales a button while it takes no taps.
class PaleWhileOff : public Component {
protected:
    // The state is read again on each late update, so whoever changes `interactable` need not tell
    // this component. It also means that an alpha set on this node from elsewhere is overwritten.
    // The node must carry a Button.
    void LateUpdate() override { node().alpha = node().Get<Button>()->interactable ? 1.0f : 0.5f; }
};

// Takes the base type that both popups share, so one function fills in the claim buttons of
// either. At 380 wide and 205 from the centre, the buttons leave a gap of 30 between them.
void BuildClaimButtons(GymClaimPopup& popup) {
    constexpr Vec2 kSize{380, 150};
    Node& panel = ui::PanelOf(popup);
    popup.claimButton =
        ui::Button(panel, "claimButton", {.at = {-205, ui::kResultButtonRow}, .size = kSize, .term = "Claim"});
    // This caption is given as text and not as a term like "Claim", since it is just a sprite and
    // a factor.
    popup.claimX2Button = ui::Button(panel, "claimX2Button",
                                     {.at = {205, ui::kResultButtonRow},
                                      .size = kSize,
                                      .paint = ui::kGold,
                                      .icon = "ui/icon/video",
                                      .text = "<sprite=0> x2"});
    popup.claimButton->node().Add<PaleWhileOff>();
    popup.claimX2Button->node().Add<PaleWhileOff>();
}

// Returns the label and not the plate, because the value is the part that changes. The icon
// reaches from -25 to 135 and the label from -145 to -45, so they do not touch, though the icon
// grows a little as it pulses.
Text* BuildGain(Node& panel, std::string name, float x, std::string_view icon) {
    Image* plate = ui::Pill(panel, "gain", {.at = {x, 190}, .size = {360, 320}, .color = ui::kSand});
    ui::Rays(plate, {0, 55}, 280);
    ui::Pulse(ui::Image(plate, "icon", icon, {.at = {0, 55}, .size = {160, 160}}));
    return ui::Label(plate, std::move(name), {.at = {0, -95}, .size = {320, 100}, .fontSize = 84});
}

GymCompleteUI* BuildWorkoutResult(Node& popups) {
    auto& popup = ui::Popup<GymCompleteUI>(popups, ui::ResultPopup("GymResultTitle"));
    Node& panel = ui::PanelOf(popup);
    popup.repsCountText = BuildGain(panel, "repsCountText", -200, "gym/icon/dumbbell");
    popup.coinText = BuildGain(panel, "coinText", 200, "ui/icon/coins");
    // The burst starts at the middle of the coin icon: the plate is at (200, 190) and the icon is
    // 55 above its centre, which gives (200, 245). Move it along with the plate.
    ui::Ambience(panel, "coins", {ui::CoinBurst()}, {.at = {200, 245}});

    popup.processingEXPLevelImage = ui::Bar(panel, "processingEXPLevelImage", {{60, -150}, {640, 72}}, ui::kBlue);
    // The badge covers the left end of the bar: the bar starts at -260 and the badge reaches to
    // -195. It has to be added after the bar to be drawn in front.
    Image* badge = ui::Card(panel, "level", {.at = {-290, -150}, .size = {190, 120}, .color = ui::kViolet.face});
    ui::LabelOptions onBadge{.size = {160, 100}, .fontSize = 64, .style = ui::TextStyle::Outlined};
    popup.levelNumberText = ui::Label(badge, "levelNumberText", onBadge);
    // The term is set only after the number label has been built, since that one must stay without
    // a word. Both labels lie on the same spot of the badge and neither is hidden here, so the
    // popup has to show one at a time.
    onBadge.term = "GymMax";
    popup.maxText = ui::Label(badge, "maxText", onBadge);
    popup.levelUpText = ui::Label(
        panel, "levelUpText",
        {.at = {60, -45}, .size = {600, 110}, .term = "GymLevelUp", .fontSize = 72, .style = ui::TextStyle::Title});
    ui::PopIn(popup.levelUpText);
    // The confetti hangs below the level-up text, so it appears only in a result where that text
    // is shown.
    ui::Ambience(popup.levelUpText, "confetti", {ui::ConfettiBurst()});
    BuildClaimButtons(popup);
    // The coins burst up past the plates, so that the title has to be drawn over them to stay readable.
    ui::TitleOnTop(popup);
    return &popup;
}

GymStageCompleteUI* BuildContestResult(Node& popups) {
    auto& popup = ui::Popup<GymStageCompleteUI>(popups, ui::ResultPopup("ContestTitle", ui::kPink));
    Node& panel = ui::PanelOf(popup);
    // The showcase also adds the sand plate, which spans -205 to 45 on the panel. The trophy's
    // lower edge is at 82, so it stays clear of the plate. The gold cup is just the starting
    // picture, and the table below lists one picture per score step in rising order.
    popup.trophyImage = ui::ResultShowcase(panel, "ui/icon/trophy", {.at = {0, 210}, .size = {256, 256}}, 460);
    ui::Pulse(popup.trophyImage);
    // A show of the weakest body scores nothing: it earns a dumbbell to train with, not a cup. Gold is for the top
    // scores, which only the two strongest bodies reach.
    popup.trophies = {{0, Pictures::Get("gym/icon/dumbbell")},
                      {1, Pictures::Get("ui/icon/trophy_bronze")},
                      {11, Pictures::Get("ui/icon/trophy_silver")},
                      {24, Pictures::Get("ui/icon/trophy")}};
    // Score and coins form two columns at -180 and 180, each with its title at -15 and its value
    // at -115, all within the sand plate.
    ui::Label(panel, "scoreTitle", {.at = {-180, -15}, .size = {320, 70}, .term = "Score"});
    popup.scoreText = ui::Label(panel, "scoreText", {.at = {-180, -115}, .size = {320, 120}, .fontSize = 96});
    ui::Label(panel, "coinTitle", {.at = {180, -15}, .size = {320, 70}, .term = "YouEarned"});
    popup.coinText = ui::Label(panel, "coinText", {.at = {180, -115}, .size = {320, 120}, .fontSize = 96});
    BuildClaimButtons(popup);
    return &popup;
}

}  // namespace

void BuildGymResults(const GameScene& scene, MiniGameInTalkingManager& games) {
    games.gymCompleteUI = BuildWorkoutResult(scene.popups);
    games.gymStageCompleteUI = BuildContestResult(scene.popups);
}

}  // namespace wk
