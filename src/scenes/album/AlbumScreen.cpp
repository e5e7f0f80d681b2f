/*
 * Builds what lies over the album's map: the AlbumUI screen with its totals, buttons and card of
 * waiting monsters, and the popup for selling a monster. The helpers make the widgets and store
 * pointers to them in the screen's fields, and leave the changing texts to be filled in later.
 * BuildAlbumScreen needs the album manager to be set already, because the card gives it a monster
 * view. The screen and the popup each get a payout counter of their own.
 */
#include "dressup/album/AlbumManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/album/SellMonsterPopup.h"
#include "engine/input/EventTrigger.h"
#include "foundation/GameManager.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/widgets/CoinUI.h"
#include "scenes/GameScene.h"
#include "scenes/album/Album.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

/// A coin counter that waits above the screen until something is paid.
Animator* PayoutCounter(Node& screen) {
    // The group is what slides, so the counter inside moves as one piece and keeps its own layout.
    Node* slider = ui::Group(screen, "coinAnimator", {.at = {85, -105}, .anchor = ui::kTop});
    ui::CoinCounter(slider, false, {});
    return ui::SlideInAndOut(slider, Property::Y, 200, kSlideSeconds, TimeBase::Real);
}

// Puts the score above the count of monsters. The pills are 92 tall and 110 apart, which leaves 18
// between them.
void BuildTotals(AlbumUI& screen) {
    const auto pill = [&screen](float y) {
        return ui::Pill(screen, "pill", {{215, y}, {340, 92}, ui::kTopLeft, ui::kSmoke});
    };
    screen.scoreText =
        ui::Label(pill(-95), "scoreText",
                  {.size = {300, 80}, .fontSize = 58, .style = ui::TextStyle::Light, .sprite = kScoreIcon});
    Image* room = pill(-205);
    ui::Image(room, "icon", "loading/figure/mint", {{-112, 4}, {104, 104}});
    // Shifted right to make room for the icon: the label begins at -55, and the icon ends at -60.
    screen.valueMonsterInAlbumText =
        ui::Label(room, "valueMonsterInAlbumText",
                  {.at = {45, 0}, .size = {200, 80}, .fontSize = 54, .style = ui::TextStyle::Light});
}

/// It shows or hides the score tags over the monsters: the picture of a tag, a mark of whether they show, and the
/// word for it under the button, where it leaves the picture alone.
void BuildScoreSwitch(AlbumUI& screen) {
    constexpr Vec2 kMarkAt{50, 50};
    constexpr Vec2 kMarkSize{70, 70};
    screen.stateScoresButton =
        ui::Button(screen, "stateScoresButton",
                   {.at = {-110, -280}, .anchor = ui::kTopRight, .paint = ui::kViolet, .icon = "ui/icon/score_tags"});
    // The marks hang on the button's face and move with it, while the caption below hangs on the
    // button itself.
    Node& face = ui::FaceOf(screen.stateScoresButton);
    ui::IconOf(screen.stateScoresButton)->node().size = {124, 124};
    // Makes a round mark on the face. Its icon takes 0.7 of the disc, or 49 of 70, so a rim of
    // colour stays visible.
    const auto mark = [&face, kMarkAt, kMarkSize](std::string name, Color color, const char* icon) {
        Image* disc =
            ui::Image(face, std::move(name), "ui/kit/disc", {.at = kMarkAt, .size = kMarkSize, .color = color});
        ui::Image(disc, "icon", icon, {.size = kMarkSize * 0.7f});
        return &disc->node();
    };
    // Both marks stand on the same spot and neither is hidden here, so the choice between them is
    // left to the screen.
    screen.stateOnObject = mark("stateOnObject", ui::kGreen.face, "ui/icon/tick");
    screen.stateOffObject = mark("stateOffObject", ui::kSmoke, "ui/icon/close");

    const Image* caption = ui::Pill(screen.stateScoresButton, "caption",
                                    {.at = {0, -106}, .size = {150, 60}, .color = ui::kInk.WithAlpha(0.75f)});
    screen.valueStateScoreText = ui::Label(caption, "valueStateScoreText",
                                           {.size = {130, 50}, .fontSize = 40, .style = ui::TextStyle::Outlined});
}

void BuildButtons(AlbumUI& screen) {
    screen.backButton = ui::CornerButton(screen, "backButton", ui::kBlue, "ui/icon/left");
    // Pulses the icon alone, so the button itself keeps its size.
    screen.backButtonFocusAnimator = ui::Pulse(ui::IconOf(screen.backButton), 0.25f, 0.8f);

    BuildScoreSwitch(screen);
}

void BuildCard(AlbumUI& screen, AlbumManager& album) {
    // On the left, where the opening view has no stage.
    Node* card = ui::Group(screen, "monsterSpawnEventTrigger", {{165, 350}, {260, 350}, ui::kBottomLeft});
    // The trigger and the canvas group share the card's node, so they apply to the card as a
    // whole, with its panel, monster and count.
    screen.monsterSpawnEventTrigger = &card->Add<EventTrigger>();
    screen.monsterSpawnSCG = &card->Add<StateCanvasGroup>();
    ui::Panel(card, "panel", {.size = card->size});
    // This view goes to the album manager, not to the screen, which is why the function takes
    // both.
    album.characterManagerInCardSpawn = &BuildMonsterViewInUI(*card, "characterManagerInCardSpawn", {0, -125}, 235);
    // Its centre lies 14 inside the card's top right corner, so with a radius of 48 it juts out by
    // 34 on both sides.
    Image* disc = ui::Image(card, "disc", "ui/kit/disc", {{-14, -14}, {96, 96}, ui::kTopRight, ui::kRed.face});
    screen.countMonsterDontDragText =
        ui::Label(disc, "countMonsterDontDragText", {.size = {76, 70}, .style = ui::TextStyle::Outlined});
}

}  // namespace

void BuildAlbumScreen(const GameScene& scene) {
    auto& screen = ui::Screen<AlbumUI>(scene.screens);
    scene.game.albumUI = &screen;
    BuildTotals(screen);
    BuildButtons(screen);
    // Dereferences the manager, so BuildAlbum has to set it before it calls this function.
    BuildCard(screen, *scene.game.albumManager);
    // Comes last, so that the counter slides in over the other widgets.
    screen.coinAnimator = PayoutCounter(screen.node());
}

// Builds the popup from top to bottom: the monster's face on a sandy ground, the coins it brings,
// and the button that sells it.
void BuildSellPopup(const GameScene& scene) {
    auto& popup = ui::Popup<SellMonsterPopup>(scene.popups, {.size = {820, 1040}, .title = "SellMonster"});
    scene.game.sellMonsterPopup = &popup;
    Node& panel = ui::PanelOf(popup);
    ui::Pill(panel, "hollow", {.at = {0, 150}, .size = {680, 540}, .color = ui::kSand});
    Node* face = ui::Group(panel, "face", {{0, 105}});
    // Scaling the group shrinks all four parts together, so they still fit one another, and the
    // sway below turns them as one.
    face->SetScale(0.62f);
    ui::Sway(face, 3);
    // The parts share one centre and are built from back to front: the face, then the eyes, the
    // mouth and the accessory on top.
    popup.faceImage = ui::Image(face, "faceImage", "");
    popup.eyeImage = ui::Image(face, "eyeImage", "");
    popup.mouthImage = ui::Image(face, "mouthImage", "");
    popup.accImage = ui::Image(face, "accImage", "");

    ui::Image(panel, "coin", "ui/icon/coin", {{-65, -205}, {116, 116}});
    // The coin ends at -7 and this label starts at -5, so the two read as one line centred in the
    // panel.
    popup.goldText = ui::Label(panel, "goldText", {.at = {65, -205}, .size = {140, 110}, .fontSize = 88});
    popup.sellButton =
        ui::Button(panel, "sellButton", {.at = {0, -375}, .paint = ui::kGold, .icon = "ui/icon/coin", .term = "Sell"});
    popup.closeButton = ui::CloseButton(panel);
    // Hangs on the popup's own node, not on the panel, so its place is measured from the top of
    // the popup's whole area.
    popup.coinAnimator = PayoutCounter(popup.node());
}

}  // namespace wk
