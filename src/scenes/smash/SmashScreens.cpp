/*
 * Builds the interface of the smash game: the screen with the health bar and trap buttons, the
 * popup that offers the ultimate, and the knock-out popup. BuildSmashHud returns the health object
 * so that the ragdoll can be built with it, and so has to run before that piece. The screen and
 * the popups are stored in SmashManager, while their widgets go into fields of the screen and
 * popups themselves. The functions lay out and connect; they hold no reactions to taps.
 */
#include "battle/smash/AskSmashPopup.h"
#include "battle/smash/CompleteSmashPopup.h"
#include "battle/smash/ItemSmash.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashUI.h"
#include "battle/smash/ragdoll/HealthProcesing.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/smash/SmashPieces.h"

namespace wk {
namespace {

constexpr int kFullHealth = 1200;

ItemSmash* TrapButton(Node& row, std::string name, TrapName trap, std::string_view icon, float iconRotation = 0) {
    constexpr Vec2 kSize{220, 190};
    constexpr float kSpacing = 270;
    // Centres the row on the trap whose value is 1: values 0, 1 and 2 land at x -270, 0 and 270.
    // The buttons are 220 wide, so 50 stays free between neighbours. A fourth trap would need
    // another offset to keep the row centred.
    const float x = kSpacing * static_cast<float>(static_cast<int>(trap) - 1);
    auto& item = ui::Group(row, std::move(name), {{x, 0}, kSize})->Add<ItemSmash>();
    item.trapName = trap;
    item.isLock = true;
    item.stateCanvasGroup = &item.node().Add<StateCanvasGroup>();
    item.button = ui::Tappable(item, "button", {.size = kSize});
    item.colorDefault = ui::kCream;
    item.colorChoose = ui::kGreen.face;

    Node& face = ui::FaceOf(item.button);
    item.imageBG = ui::Card(face, "imageBG", {.size = kSize});
    // An icon left at the default rotation gets a box 146 high; the stick, turned by -50, gets
    // 200.
    ui::Image(face, "icon", icon,
              {.at = {0, 4}, .size = {176, iconRotation == 0 ? 146 : 200}, .rotation = iconRotation});
    // Added after the card and the icon so that it lies over both. The lock and the video tag are
    // its children, so hiding lockObject removes them with it.
    item.lockObject = ui::Cover(face, "lockObject");
    ui::Image(item.lockObject, "lock", "ui/icon/lock", {.at = {-22, 26}, .size = {84, 84}, .anchor = ui::kBottomRight});
    ui::VideoTag(item.lockObject);
    return &item;
}

void BuildAskPopup(const GameScene& scene, SmashManager& smash) {
    auto& popup = ui::Popup<AskSmashPopup>(
        scene.popups, {.size = {860, 860}, .title = "SmashAskTitle", .paint = ui::kPink, .at = {0, 220}});
    smash.askSmashPopup = &popup;
    Node& panel = ui::PanelOf(popup);
    for (const float x : {-130.0f, 0.0f, 130.0f}) {
        const float side = x == 0 ? 130 : 96;
        // The last argument grows with the star: about 1.43 for the middle one and 1.32 for the
        // outer two, so the middle star does not move just like its neighbours.
        ui::Sway(ui::Image(panel, "star", "smash/prop/star", {.at = {x, 272}, .size = {side, side}}), 18,
                 1 + side / 300);
    }
    ui::Label(panel, "detail", {.at = {0, 118}, .size = {720, 170}, .term = "SmashAskDetail", .fontSize = 48});
    popup.ultimateButton = ui::Button(
        panel, "ultimateButton",
        {.at = {0, -80}, .size = {660, 170}, .paint = ui::kPink, .icon = "ui/icon/energy", .term = "SmashUltimate"});
    ui::Pulse(popup.ultimateButton, 0.03f);
    popup.keepPublishButton =
        ui::Button(panel, "keepPublishButton",
                   {.at = {0, -282}, .size = {660, 150}, .icon = "ui/icon/play", .term = "SmashKeepGoing"});
}

Animator* BuildKnockOutSign(Node& popup) {
    Node& sign = *ui::Group(popup, "koAnimator", {.at = {0, 420}});
    ui::Rays(sign, {}, 1100);
    ui::Pulse(ui::Image(sign, "burst", "smash/prop/burst"), 0.03f, 0.5f);
    ui::Label(sign, "knockOut",
              {.at = {0, 40},
               .size = {600, 260},
               .term = "SmashKnockOut",
               .fontSize = 210,
               .style = ui::TextStyle::Outlined});
    ui::Ribbon(sign, "SmashNapTime", {{0, -180}, {700, 0}});

    auto& animator = sign.Add<Animator>();
    // The sign slams down from 2.4 times its size, dips to 0.9 at 0.2 s and settles at 1 by 0.45
    // s, while its tilt goes from 24 to a lasting 4 degrees. The tracks move the parent, so rays,
    // burst, text and ribbon go as one.
    animator.clips["Show"].tracks = {
        {&sign, Property::Scale, {{0, 2.4f}, {0.2f, 0.9f, Ease::InQuad}, {0.45f, 1, Ease::OutBack}}},
        {&sign, Property::Rotation, {{0, 24}, {0.45f, 4, Ease::OutBack}}}};
    // Starts from scale 1, where Show ends, so that a finished sign leaves without a jump.
    animator.clips["Hide"].tracks = {{&sign, Property::Scale, {{0, 1}, {0.15f, 0, Ease::InBack}}}};
    return &animator;
}

Animator* BuildCoinSlide(Node& popup) {
    Node* slide = ui::Group(popup, "coinAnimator", {.at = {0, -140}, .anchor = ui::kStretch});
    ui::CoinCounter(slide, false);
    return ui::SlideInAndOut(slide, Property::X, -520);
}

// No panel and no dimming: the parade and the coins are to be seen behind it.
void BuildKnockOutPopup(const GameScene& scene, SmashManager& smash) {
    // The key appended to Show below relies on what ui::Screen has set up: the clip must already
    // have a first track, ending before 0.8 s at the value 1, so that the new key merely holds it.
    // Calling front() on an empty list of tracks is undefined.
    auto& popup = ui::Screen<CompleteSmashPopup>(scene.popups, {.blocksTaps = true});
    smash.completeSmashPopup = &popup;
    // The coins are paid when this clip ends, so it leaves time to see them first.
    popup.animator->clips["Show"].tracks.front().keys.push_back({0.8f, 1});
    popup.koAnimator = BuildKnockOutSign(popup.node());
    popup.coinAnimator = BuildCoinSlide(popup.node());
    popup.homeButton =
        ui::Button(popup, "homeButton", {.at = {0, 20}, .size = {480, 160}, .icon = "ui/icon/home", .term = "Home"});
    ui::PopIn(popup.homeButton, 0.5f);
}

}  // namespace

HealthProcesing& BuildSmashHud(const GameScene& scene, SmashManager& smash) {
    auto& hud = ui::Screen<SmashUI>(scene.screens);
    smash.smashUI = &hud;
    hud.homeButton = ui::CornerButton(hud, "homeButton", ui::kBlue, "ui/icon/home");
    smash.audioAdsRectTransform = ui::Group(hud, "audioAdsRectTransform", {{150, -330}, {200, 200}, ui::kTopLeft});

    Node& row = *ui::Group(hud, "traps", {.at = {0, -712}});
    hud.stickItem = TrapButton(row, "stickItem", TrapName::Stick, "smash/prop/stick", -50);
    hud.sawItem = TrapButton(row, "sawItem", TrapName::Saw, "smash/prop/blade");
    hud.gManItem = TrapButton(row, "gManItem", TrapName::GMan, "smash/zapper/icon");

    auto& health = ui::Holder<HealthProcesing>(hud, {.at = {-30, -110}, .anchor = ui::kTop});
    health.health = kFullHealth;
    health.fillImage = ui::Bar(health, "bar", {.size = {700, 76}}, ui::kGreen);
    ui::Pulse(ui::Image(health, "heart", "ui/icon/heart", {.at = {-360, 0}, .size = {136, 136}}));
    return health;
}

void BuildSmashPopups(const GameScene& scene, SmashManager& smash) {
    BuildAskPopup(scene, smash);
    BuildKnockOutPopup(scene, smash);
}

}  // namespace wk
