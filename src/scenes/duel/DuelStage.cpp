/*
 * Builds the stage on which two monsters dance, with its lights, effects, score panel and end
 * screen. BuildDuelStage runs the builders from back to front, since later siblings draw over
 * earlier ones. The order also carries data: BuildDancers sets the badges that BuildEffects then
 * uses to place the cheers. Pointers go to the GameplayBattleMixUI, or to the BattleMixManager for
 * the monsters and the stage node. Scores and end screen hang from the screen itself, beside the
 * stage and not inside it.
 */
#include "battle/mix/BattleMixManager.h"
#include "battle/mix/BrickLightShowing.h"
#include "battle/mix/GameplayBattleMixUI.h"
#include "battle/profile/InforHuman.h"
#include "engine/ui/Canvas.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/duel/Duel.h"
#include "scenes/kit/Kit.h"
#include "scenes/profile/Profile.h"

namespace wk {

namespace {

// Shared by the dancers and the score cards, so each score stands above its own dancer.
constexpr float kSideX = 275;
constexpr Vec2 kBadgeOffset{0, -110};
constexpr float kFloorY = -450;
constexpr float kMonsterHeight = 640;
constexpr std::array kLightColors{ui::kPink.face, ui::kGold.face, ui::kBlue.face, ui::kGreen.face, ui::kViolet.face};

/// Each light lies on one brick of the backdrop's wall.
BrickLightShowing* BuildBricks(Node& stage) {
    auto& wall = ui::Holder<BrickLightShowing>(stage);
    for (int row = 0; row < 8; ++row) {
        // Odd rows move by half a brick, as in a real wall: even rows have bricks at -390, -260
        // and so on, odd ones at -455, -325 and so on.
        const int shift = row % 2 * 65;
        // The lower three rows are narrower. Row 6 runs from -260 to 260, while row 4 runs from
        // -390 to 390.
        const int reach = row < 5 ? 470 : 340;
        for (int x = shift - 520; x <= reach; x += 130) {
            // The loop starts at the same grid point for both widths, and bricks beyond the left
            // reach are dropped here. Starting at -reach instead would shift the bricks off the
            // wall's pattern.
            if (x < -reach) continue;
            // The count of bricks laid so far picks the colour, in steps of 3 through the 5
            // colours: 0, 3, 1, 4, 2. Neighbours thus differ, and every colour gets its turn
            // because 3 and 5 share no factor; a list of 6 colours would use just two.
            const Color color = kLightColors[wall.bricks.size() * 3 % kLightColors.size()].WithAlpha(0.55f);
            const Image* brick =
                ui::Image(wall, "brick", "duel/prop/brick", {.at = {x, 550 - 100 * row}, .color = color});
            wall.bricks.push_back(ui::Hidden(&brick->node()));
        }
    }
    return &wall;
}

void BuildRig(Node& stage) {
    for (const float side : {-1.0f, 1.0f}) {
        Node* lamp = ui::Group(stage, "lamp", {.at = {330 * side, 1000}});
        lamp->rotation = -4 * side;
        // The beam is 1500 long and centred 750 below the lamp, so its upper end sits on the point
        // about which the lamp sways.
        ui::Image(lamp, "beam", "duel/prop/beam",
                  {.at = {0, -750}, .size = {464, 1500}, .color = side < 0 ? ui::kBlue.face : ui::kPink.face});
        ui::Sway(lamp, 7 * side, 3);
    }
    Node* hook = ui::Group(stage, "hook", {.at = {0, 1200}});
    ui::Image(hook, "ball", "duel/prop/ball", {.at = {0, -250}});
    ui::Sway(hook, 3, 2.6f);
}

Node* BuildSide(Node& dancers, std::string name, float x) {
    Node* side = ui::Group(dancers, std::move(name), {.at = {x, kFloorY}});
    // Added before the monster, so the spot lies under its feet.
    ui::Image(side, "spot", "duel/prop/spot");
    return side;
}

void BuildDancers(Node& stage, GameplayBattleMixUI& battle, BattleMixManager& duel) {
    Node& dancers = *ui::Group(stage, "dancers");
    Node& user = *(battle.userContainObject = BuildSide(dancers, "userContainObject", -kSideX));
    Node& enemy = *(battle.enemyContainObject = BuildSide(dancers, "enemyContainObject", kSideX));
    // The empty position puts the soles on the side's origin, which is at kFloorY; the crown then
    // reaches -450 + 640 = 190.
    duel.userCM = &BuildMonsterViewInUI(user, "userCM", {}, kMonsterHeight);
    duel.enemyCM = &BuildMonsterViewInUI(enemy, "enemyCM", {}, kMonsterHeight);
    // The badges belong to the stage, so they don't follow a side node that moves. Their place is
    // worked out once: -450 - 110 = -560 for the height.
    battle.userInfor = ui::PlayerBadge(stage, "userInfor", {.at = user.position + kBadgeOffset});
    battle.enemyInfor = ui::PlayerBadge(stage, "enemyInfor", {.at = enemy.position + kBadgeOffset});

    // Comes after the monster in the same side node, so the mystery figure covers it.
    Node* wait = battle.enemyWaitMixObject = ui::Group(enemy, "enemyWaitMixObject");
    ui::Sway(ui::Image(wait, "mystery", "duel/prop/mystery", {.at = {0, 270}, .size = {430, 580}}), 4, 0.8f);
    const Image* plate = ui::Card(wait, "plate", {.at = {0, 700}, .size = {340, 190}});
    ui::Label(plate, "label", {.at = {0, 48}, .size = {290, 64}, .term = "DuelMixing", .fontSize = 46});
    battle.enemyWaitMixTimeText =
        ui::Label(plate, "enemyWaitMixTimeText", {.at = {0, -26}, .fontSize = 84, .color = ui::kPink.lip});

    // Spread over 520 around a centre of 330, the smoke covers heights from 70 to 590, nearly the
    // whole monster.
    Emitter smoke = ui::Puff();
    smoke.burst = 26;
    smoke.size = {180, 280};
    smoke.area = {240, 520};
    battle.mixingEnemyFX = ui::Effect(enemy, "mixingEnemyFX", {smoke, ui::StarBurst()}, {.at = {0, 330}});
}

/// The cheers rise near the screen's edges, swaying a little either way, behind the name badges, which stay
/// readable. Their way starts far enough in that the largest, leaning the most, stays inside the narrowest picture,
/// which shows the canvas's whole width.
Emitter Cheers() {
    return {.pictures = {"duel/prop/love", "duel/prop/laugh", "duel/prop/wow", "ui/icon/heart"},
            .rate = 3,
            .life = {1.1f, 1.6f},
            .size = {64, 100},
            .speed = {260, 440},
            .direction = {86, 94},
            .area = {40, 0}};
}

float CheersX(const Emitter& cheers) {
    constexpr float kEdgeGap = 16;
    // The directions may lean either way from upright, so both ends of the range are tried and the
    // wider one counts.
    const float lean =
        std::max(std::abs(DirectionOf(cheers.direction.min).x), std::abs(DirectionOf(cheers.direction.max).x));
    // The farthest sideways way of the fastest, longest-lived cheer: about 0.07 * 440 * 1.6 = 49.
    const float drift = lean * cheers.speed.max * cheers.life.max;
    // Works inward from the canvas edge, taking off the gap, half the largest picture, half the
    // spawn width and the drift: 16 + 50 + 20 + 49, about 135.
    return Canvas::kReferenceSize.x / 2 - kEdgeGap - cheers.size.max / 2 - cheers.area.x / 2 - drift;
}

void BuildEffects(Node& stage, GameplayBattleMixUI& battle) {
    constexpr float kCheersY = -860;
    const Emitter cheers = Cheers();
    const float cheersX = CheersX(cheers);
    battle.emojiLeftFX = ui::Effect(stage, "emojiLeftFX", {cheers}, {.at = {-cheersX, kCheersY}});
    battle.emojiRightFX = ui::Effect(stage, "emojiRightFX", {cheers}, {.at = {cheersX, kCheersY}});
    // The user's badge was added before the enemy's, so its index is the lower of the two. Each
    // effect put at that index pushes the badges one up, which leaves both effects behind both
    // badges yet in front of the dancers.
    const int underBadges = battle.userInfor->node().SiblingIndex();
    battle.emojiRightFX->node().SetSiblingIndex(underBadges);
    battle.emojiLeftFX->node().SetSiblingIndex(underBadges);

    Emitter glitter = ui::Sparkles({1080, 1100});
    glitter.pictures.emplace_back("fx/bit/note");
    // Replaces the colours that Sparkles came with, while the note above is added to its pictures.
    glitter.colors.assign(kLightColors.begin(), kLightColors.end());
    glitter.rate = 14;
    glitter.size = {50, 96};
    battle.lightFX = ui::Effect(stage, "lightFX", {glitter}, {.at = {0, 350}});

    Emitter cannon = ui::ConfettiBurst();
    cannon.speed = {1200, 3200};
    cannon.direction = {50, 85};
    battle.winLeftFX = ui::Effect(stage, "winLeftFX", {cannon}, {.at = {-540, kFloorY}});
    // The left cannon's range mirrored about 90 degrees: 180 - 85 = 95 and 180 - 50 = 130. Change
    // the two together, or the bursts won't match.
    cannon.direction = {95, 130};
    battle.winRightFX = ui::Effect(stage, "winRightFX", {cannon}, {.at = {540, kFloorY}});
}

Text* ScoreCard(Node& panel, std::string name, float x, ui::Paint paint) {
    const Image* card = ui::Card(panel, "card", {.at = {x, 0}, .size = {330, 190}, .color = paint.face});
    ui::Image(card, "star", "ui/icon/star", {.at = {-150, 76}, .size = {110, 110}, .rotation = 15});
    // Has no text yet; the caller keeps the pointer to write the score.
    return ui::Label(card, std::move(name), {.at = {0, 6}, .fontSize = 128, .style = ui::TextStyle::Outlined});
}

void BuildScores(GameplayBattleMixUI& battle) {
    Node& panel = *(battle.scorePanelObject = ui::Group(battle, "scorePanelObject", {.at = {0, 540}}));
    ui::PopIn(panel);
    battle.userScoreText = ScoreCard(panel, "userScoreText", -kSideX, ui::kBlue);
    battle.enemyScoreText = ScoreCard(panel, "enemyScoreText", kSideX, ui::kPink);
    ui::Label(panel, "versus", {.term = "DuelVersus", .fontSize = 92, .style = ui::TextStyle::Title});
}

Node* BuildVerdict(Node& endScreen, std::string name, std::string_view picture, std::string term, ui::Paint paint) {
    Node* verdict = ui::Cover(endScreen, std::move(name));
    ui::Rays(verdict, {0, 700}, 640, paint.face);
    ui::Sway(ui::Image(verdict, "picture", picture, {.at = {0, 730}, .size = {256, 256}}));
    const Image* ribbon = ui::Image(verdict, "ribbon", "duel/prop/ribbon", {.at = {0, 530}, .color = paint.face});
    ui::Label(
        ribbon, "label",
        {.at = {0, 34}, .size = {620, 120}, .term = std::move(term), .fontSize = 88, .style = ui::TextStyle::Outlined});
    return verdict;
}

void BuildEndScreen(GameplayBattleMixUI& battle) {
    // Leaves a banner's height free below the buttons, as they are anchored to the bottom edge.
    constexpr float kRow = ui::kBannerHeight + 88;
    Node& end = *(battle.endScreenObject = ui::Cover(battle, "endScreenObject"));
    // Both verdicts fill the same place and would overlap if shown together. Each has its own home
    // button, while the replay button hangs from the end screen and serves both.
    battle.winObject = BuildVerdict(end, "winObject", "ui/icon/trophy", "DuelWin", ui::kGold);
    battle.loseObject = BuildVerdict(end, "loseObject", "duel/prop/sad", "DuelLose", ui::kViolet);
    const ui::ButtonOptions home{
        .at = {-235, kRow}, .anchor = ui::kBottom, .paint = ui::kBlue, .icon = "ui/icon/home", .term = "Home"};
    battle.homeWinButton = ui::Button(battle.winObject, "homeWinButton", home);
    battle.homeLoseButton = ui::Button(battle.loseObject, "homeLoseButton", home);
    battle.replayButton = ui::Button(
        end, "replayButton", {.at = {235, kRow}, .anchor = ui::kBottom, .icon = "ui/icon/replay", .term = "Replay"});
}

}  // namespace

void BuildDuelStage(Node& screens, BattleMixManager& duel) {
    auto& battle = ui::Screen<GameplayBattleMixUI>(screens, {.blocksTaps = true});
    Node& stage = *(duel.gamePlayObject = ui::Cover(battle, "gamePlayObject"));
    ui::Backdrop(stage, "duel/stage", std::nullopt);
    battle.brickLightShowing = BuildBricks(stage);
    BuildRig(stage);
    BuildDancers(stage, battle, duel);
    BuildEffects(stage, battle);
    BuildScores(battle);
    BuildEndScreen(battle);
    duel.gameplayBattleMixUI = &battle;
}

}  // namespace wk
