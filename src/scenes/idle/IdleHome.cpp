/*
 * Builds the idle village screen: the background, the monster that is tapped for earnings, three
 * buff cards, the counters and the buttons around the edges. Most builders fill pointers in
 * HomeUIOld or in the IdleHomeController that sits inside it, and connect the two by callbacks.
 * The controller must be stored in the home before the currency counter and the buttons are built,
 * because both reach through that pointer. The background is shared with the monster chooser,
 * which is built last along with the two popups.
 */
#include "dressup/home/HomeUI.h"
#include "dressup/home/HomeUIOld.h"
#include "foundation/GameManager.h"
#include "foundation/widgets/SlotStateSkeleton.h"
#include "foundation/widgets/StateImages.h"
#include "progression/idle/BGHomeIdle.h"
#include "progression/idle/ChooseMonsterMainUI.h"
#include "progression/idle/DollaUI.h"
#include "progression/idle/ElementButtonBuffHome.h"
#include "progression/idle/IdleHomeController.h"
#include "progression/idle/OfflineRewardPopup.h"
#include "progression/leaderboard/LeaderboardHomeIdleUI.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/idle/Idle.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/Talking.h"

namespace wk {
namespace {

using enum ui::TextStyle;

// Builds one buff card and leaves its start and end events unbound; BuildBuffs binds those.
ElementButtonBuffHome* BuildBuff(Node& panel, const std::string& name, BuffGetDollaType type, const char* icon,
                                 const char* term) {
    // The enum's value picks the column: 0 gives x -316, 1 the middle and 2 gives 316. Cards are
    // 276 wide, so 40 pixels lie between them. Renumbering the enum would move the cards.
    const float x = 316.0f * (static_cast<float>(type) - 1);
    Button* button = ui::Tappable(panel, name, {{x, -500}, {276, 170}});
    auto& buff = button->node().Add<ElementButtonBuffHome>();
    buff.buffGetDollaType = type;
    buff.button = button;

    Node& face = ui::FaceOf(button);
    ui::Card(face, "card", {.anchor = ui::kStretch, .color = ui::kCream});
    Image* sign = ui::Image(face, "icon", icon, {.at = {-78, 22}, .size = {92, 92}});
    ui::Label(face, "title", {.at = {46, 44}, .size = {150, 50}, .term = term, .fontSize = 38});
    buff.detailText =
        ui::Label(face, "detailText", {.at = {46, 0}, .size = {150, 46}, .fontSize = 36, .color = ui::kGreen.lip});
    buff.mashExpireImage = ui::Bar(face, "mashExpireImage", {{0, -48}, {232, 40}}, ui::kGold);
    // The bar starts empty, as no buff is running yet. The time label shares its position and is
    // added after it, so the digits lie on top.
    buff.mashExpireImage->fillAmount = 0;
    buff.timeExpireText = ui::Label(face, "timeExpireText", {.at = {0, -48}, .fontSize = 32, .style = Outlined});
    buff.adsObject = ui::VideoTag(face, "adsObject");
    buff.freeObject = ui::Badge(face, "freeObject");
    // The two take turns in one corner, away from the neighbour's.
    buff.freeObject->anchors = ui::kTopLeft;
    // Only x is replaced. The height that Badge chose is kept, so the mark still stands out of the
    // card's top.
    buff.freeObject->position.x = 12;
    buff.stateImages = &button->node().Add<StateImages>();
    buff.stateImages->images = {sign};
    return &buff;
}

void BuildBuffs(IdleHomeController& idle) {
    using enum BuffGetDollaType;
    using Idle = IdleHomeController;
    // Ties one card to a start and end pair of the controller. The raw pointer to the controller
    // holds good because the cards are children of its own node.
    const auto bind = [&idle](ElementButtonBuffHome* buff, void (Idle::*start)(), void (Idle::*end)()) {
        buff->onStart.Add(&idle, start);
        buff->onEnd.Add(&idle, end);
        return buff;
    };
    Node& panel = idle.node();
    idle.bonusCoinElementButtonBuffHomes =
        bind(BuildBuff(panel, "bonusCoinButton", BonusCoin, kDollaIcon, "IdleBuffMoney"), &Idle::StartBonusDolla,
             &Idle::EndBonusDolla);
    idle.bonusSpeedElementButtonBuffHomes =
        bind(BuildBuff(panel, "bonusSpeedButton", BonusSpeed, "ui/icon/energy", "IdleBuffSpeed"),
             &Idle::StartBonusSpeed, &Idle::EndBonusSpeed);
    idle.autoClickElementButtonBuffHomes =
        bind(BuildBuff(panel, "autoClickButton", AutoClick, "ui/hand", "IdleBuffAuto"), &Idle::StartAutoClick,
             &Idle::EndAutoClick);

    // Hands back two things: the hidden box as the result and its label through `text`. The boxes
    // flank the rate pill, with their inner edges at 160 against the pill's 130.
    const auto badge = [&panel](const std::string& name, float x, ui::Paint paint, Text*& text) {
        Image* box = ui::Card(panel, name + "Object", {.at = {x, 560}, .size = {200, 84}, .color = paint.face});
        text = ui::Label(box, name + "Text", {.at = {0, 4}, .size = {176, 64}, .fontSize = 42, .style = Outlined});
        ui::Pulse(box);
        return ui::Hidden(&box->node());
    };
    idle.bonusCoinBoxObject = badge("bonusCoinBox", -260, ui::kGreen, idle.bonusCoinBoxText);
    idle.bonusSpeedBoxObject = badge("bonusSpeedBox", 260, ui::kBlue, idle.bonusSpeedBoxText);
}

// Children are added from back to front: the falling notes, the tap area with the monster, then
// the labels and boards over them.
void BuildEarner(IdleHomeController& idle) {
    Emitter notes = ui::ConfettiRain();
    notes.pictures = {kDollaIcon};
    // White leaves the picture's own colours as they are, where the confetti's colours would tint
    // it.
    notes.colors = {kWhite};
    notes.size = {60, 90};
    notes.rate = 4;
    idle.bonusCoinFX = ui::Effect(idle, "bonusCoinFX", {notes}, {.anchor = ui::kTop});

    idle.clickUpDollaButton = ui::Tappable(idle, "clickUpDollaButton", {{0, 20}, {620, 760}});
    Node* stand = ui::Group(ui::FaceOf(idle.clickUpDollaButton), "skeletonGraphic", {.at = {0, -350}});
    stand->SetScale(0.7f);
    idle.skeletonGraphic = &stand->Add<SkeletonAnimation>();
    // AddDirt works on the skeleton, so the skeleton has to exist first.
    idle.slotStateSkeleton = &AddDirt(*idle.skeletonGraphic);
    // Gain labels get their own marker at 430, just above the tap area, whose top is at 20 + 380 =
    // 400.
    idle.positionUpTextFXObject = ui::Group(idle, "positionUpTextFXObject", {.at = {0, 430}});
    idle.dollaUpTextPooling = ui::GainLabels(idle, "dollaUpTextPooling", kDollaIcon);
    idle.dollaUpOnSecondColor = ui::kGreen.face;
    idle.dollaUpByTapColor = ui::kGold.face;
    // This button lies inside the tap area, which spans y -360 to 400. It comes later so that it
    // is above that area and gets its own taps.
    idle.monsterToTalkingButton =
        ui::Button(idle, "monsterToTalkingButton",
                   {.at = {0, -230}, .paint = ui::kGold, .icon = "ui/icon/heart", .term = "IdleFeedMe"});

    Image* board = ui::Card(idle, "board", {.at = {0, 670}, .size = {640, 130}, .color = ui::kCream});
    idle.dollaTotalText =
        ui::Label(board, "dollaTotalText", {.at = {0, 6}, .size = {580, 100}, .fontSize = 78, .sprite = kDollaIcon});
    Image* rate = ui::Pill(idle, "rate", {.at = {0, 560}, .size = {260, 72}, .color = ui::kSmoke});
    idle.dollaUpOneSecondText =
        ui::Label(rate, "dollaUpOneSecondText", {.size = {230, 64}, .fontSize = 46, .style = Light});
}

// Sits to the right of the coin counter, which ends at x 415 while this one starts at 470. It has
// its own holder, with no button, so it cannot be tapped.
void BuildDollaCounter(HomeUIOld& home) {
    auto& counter = ui::Holder<DollaUI>(home, {{620, -105}, {300, 130}, ui::kTopLeft});
    counter.uIShiny = ui::Glint(ui::Pill(counter, "pill", {.size = {290, 88}, .color = ui::kSmoke}));
    counter.dollaText =
        ui::Label(counter, "dollaText", {.at = {36, 0}, .size = {180, 80}, .fontSize = 52, .style = Light});
    counter.animator = ui::CounterBounce(ui::Image(counter, "icon", kDollaIcon, {.at = {-116, 0}}));
    // The controller announces changes and the counter shows them. This needs
    // home.idleHomeController to be set already.
    home.idleHomeController->callbackTextDolla.Add(&counter, &DollaUI::SetTextCoinWithFX);
}

void BuildButtons(HomeUIOld& home) {
    // Places a button by edge and row. An edge whose min.x is 0 is the left one and gets x 100,
    // and the other gets -100. Rows 0, 1 and 2 lie at y 400, 224 and 48, which leaves 22 between
    // buttons 154 tall.
    const auto side = [&home](const char* name, Anchors edge, int row, ui::Paint paint, const char* icon) {
        return ui::Button(home, name, {{edge.min.x == 0 ? 100 : -100, 400 - 176 * row}, {150, 154}, edge, paint, icon});
    };
    home.backButton = ui::CornerButton(home, "backButton", ui::kBlue, "ui/icon/home");
    home.settingButton =
        ui::Button(home, "settingButton", {{-110, -280}, {}, ui::kTopRight, ui::kBlue, "ui/icon/gear"});
    home.shopButton = side("shopButton", ui::kLeft, 0, ui::kPink, "ui/icon/shop");
    home.leaderboardButton = side("leaderboardButton", ui::kLeft, 1, ui::kGold, "ui/icon/trophy");
    home.showListMonsterMainButton =
        side("showListMonsterMainButton", ui::kLeft, 2, ui::kBlue, "pet/portrait/pipkin/happy");
    home.talkingMonsterButton = side("talkingMonsterButton", ui::kRight, 0, ui::kGold, "pet/portrait/wubble/happy");
    // The mark hangs on a home button but belongs to the controller, so it can be built only once
    // that button and the controller are both there.
    home.idleHomeController->notiTalkingMonsterObject =
        ui::Badge(home.talkingMonsterButton, "notiTalkingMonsterObject");
    home.parkButton = side("parkButton", ui::kRight, 1, ui::kViolet, "ui/icon/album");

    home.makeMonsterButton =
        ui::Button(home, "makeMonsterButton",
                   {.at = {-235, -700}, .size = {440, 170}, .icon = "home/icon/make", .term = "HomeMake"});
    home.pvpButton = ui::Button(
        home, "pvpButton",
        {.at = {235, -700}, .size = {440, 170}, .paint = ui::kPink, .icon = "ui/icon/swords", .term = "IdleBattle"});
    home.notificationButtonBattle = ui::Badge(home.pvpButton, "notificationButtonBattle");
    // Both locks start hidden, so the buttons look open until something shows them. As children of
    // their buttons they move with them.
    home.parkLockObject = ui::Hidden(&ui::Image(home.parkButton, "parkLockObject", "ui/icon/lock")->node());
    home.pvpLockObject = ui::Hidden(&ui::Image(home.pvpButton, "pvpLockObject", "ui/icon/lock")->node());
}

}  // namespace

// Builds the screens back to front and links them to each other. The order matters twice: the
// background comes before the home so that it lies behind, and the controller's parts come before
// the counters and buttons so that these lie over its large tap area.
void BuildIdleHome(const GameScene& scene) {
    Node& background = *ui::Hidden(&ui::Holder<BGHomeIdle>(scene.screens).node());
    // Must stay the first child of the background: BuildMonsterChooser reads Child(0) as the
    // picture when it works out how far to lift it.
    ui::Backdrop(background, "idle/village");
    ui::Ambience(background, "fireflies", {ui::Sparkles({1200, 1000})}, {.at = {0, 300}});

    auto& home = ui::Screen<HomeUIOld>(scene.screens);
    scene.game.homeUIOld = &home;
    home.bgObject = &background;
    auto& idle = ui::Holder<IdleHomeController>(home, {.anchor = ui::kStretch});
    home.idleHomeController = &idle;
    idle.home = &home;
    BuildEarner(idle);
    BuildBuffs(idle);
    // Above the corner marks that stand out of the buff cards' tops.
    home.playmixText =
        ui::Label(home, "playmixText",
                  {.at = {0, -338}, .size = {860, 52}, .term = "IdleTapHint", .fontSize = 38, .style = Outlined});
    ui::CoinCounter(home);
    BuildDollaCounter(home);
    BuildButtons(home);

    // The chooser gets the same background node, not a second village.
    home.chooseMonsterMainUI = &BuildMonsterChooser(scene.screens, background);
    home.offlineRewardPopup = &BuildOfflineReward(scene.popups);
    home.leaderboardHomeIdleUI = &BuildLeaderboard(scene.popups);
}

}  // namespace wk
