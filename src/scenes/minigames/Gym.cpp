/*
 * Builds the gym's nodes once and hands pointers to them over to GymMode and GymUI, which the mini
 * games manager then holds. The mode owns three full-screen rooms, and the screen owns three views
 * to go with them: preparing, working out and the muscle contest. Each helper adds its nodes below
 * the parent it is given and stores the parts that change later in the fields of the mode or
 * screen. The mode, the workout view and the contest view start hidden, so the prepare view is the
 * one that is up when the screen first shows.
 */
#include "engine/core/Strings.h"
#include "engine/input/EventTrigger.h"
#include "foundation/timing/TimingPlayMode.h"
#include "foundation/widgets/CoinUI.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "scenes/minigames/MiniGames.h"
#include "scenes/minigames/MuscleContest.h"
#include "talking/gym/GymEnergy.h"
#include "talking/gym/GymMode.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

// Both action buttons share this size and row. At x of -245 and 245 they span -465 to -25 and 25
// to 465, which leaves a gap of 50, so a wider button needs new x values too.
constexpr Vec2 kActionSize{440, 250};
constexpr float kActionRow = -640;

// The returned node is the parent of everything in the room, so switching it takes the backdrop
// and the monster along together.
Node* BuildRoom(Node& gym, std::string name, std::string_view picture) {
    Node* room = ui::Cover(gym, std::move(name));
    ui::Backdrop(room, picture, std::nullopt);
    return room;
}

// The whole mode is hidden as soon as it is created, and the rooms are then added below the hidden
// node. The rooms themselves are not hidden here.
GymMode* BuildMode(const GameScene& scene) {
    GymMode& gym = *ui::Hidden(&ui::Holder<GymMode>(scene.screens, {.anchor = ui::kStretch}));
    // The energy sits under the managers and not under the gym's own node, so hiding the gym does
    // not switch it off.
    gym.energy = &ui::Holder<GymEnergy>(scene.managers);
    gym.bgGymPrepareObject = BuildRoom(gym.node(), "bgGymPrepareObject", "gym/hall");
    // This form of MainMonster names no monster, so the figure starts out as the first one in the
    // monster data.
    gym.prepareSkeleton = ui::MainMonster(gym.bgGymPrepareObject, "monster", {0, -395}, 0.8f);
    gym.bgGymHandleObject = BuildRoom(gym.node(), "bgGymHandleObject", "gym/platform");
    gym.workoutSkeleton = ui::MainMonster(gym.bgGymHandleObject, "monster", {0, -400}, 0.78f);
    // The stage room gets no monster of its own, because BuildMuscleContest puts one into the
    // contest view.
    gym.bgGymStageObject = BuildRoom(gym.node(), "bgGymStageObject", "gym/stage");
    return &gym;
}

/// A wide bar with an icon on its left end.
Image* BuildGauge(Node& view, std::string name, std::string_view icon, ui::Place place, ui::Paint paint) {
    // Bar returns the fill. Its parent is the node that the icon, and the status text of the
    // prepare view, are attached to, so they are siblings of the fill and not parts of it.
    Image* fill = ui::Bar(view, std::move(name), place, paint);
    // The icon is 1.7 times as tall as the bar and its centre lies a fifth of its side beyond the
    // left end. A bar of 700 by 84 gets an icon of 142.8, shifted by 28.56, which sticks out about
    // 100. Callers move their bars 30 to the right to make up for some of that.
    const float side = place.size.y * 1.7f;
    ui::Image(fill->node().Parent(), "icon", icon, {.at = {-side / 5, 4}, .size = {side, side}, .anchor = ui::kLeft});
    return fill;
}

void BuildEnergy(GymUI& screen, Node& view) {
    screen.energyText = ui::IconCounter(view, "energyText", "gym/icon/battery", {{195, -245}, {280, 88}, ui::kTopLeft});
    // IconCounter returns the label inside its pill, so the parent here is the pill. The recovery
    // time is placed relative to it and follows when the counter is moved.
    screen.recoveryTimeText =
        ui::Label(screen.energyText->node().Parent(), "recoveryTimeText",
                  {.at = {20, -94}, .size = {320, 80}, .fontSize = 62, .style = ui::TextStyle::Outlined});
    screen.fullEnergyButton = ui::Button(view, "fullEnergyButton",
                                         {.at = {560, -255},
                                          .size = {390, 130},
                                          .anchor = ui::kTopLeft,
                                          .paint = ui::kGold,
                                          .icon = "ui/icon/video",
                                          .term = "GymRefill"});
}

/// A large button with room for a picture above its words.
Button* BuildAction(Node& view, std::string name, float x, ui::Paint paint, std::string term) {
    // Callers put their pictures on the button's face after this returns, mostly at a positive y,
    // above the words.
    Button* button = ui::Button(
        view, std::move(name),
        {.at = {x, kActionRow}, .size = kActionSize, .paint = paint, .term = std::move(term), .fontSize = 62});
    // Moving the label down by 58 and limiting its height to 84 is what frees the upper part of
    // the 250 high button. A picture placed much lower would run into the words.
    Node& label = ui::LabelOf(button)->node();
    label.position.y = -58;
    label.size.y = 84;
    return button;
}

void BuildContestButton(GymUI& screen, Node& view) {
    screen.showSuperGymButton = BuildAction(view, "showSuperGymButton", 245, ui::kPink, "GymContest");
    Node& face = ui::FaceOf(screen.showSuperGymButton);
    // The skeleton and the portrait below take up the same left half of the face, one for each
    // main monster. Neither is hidden here, so the screen has to switch off the one that does not
    // apply.
    screen.muscleContestButtonSG =
        ui::MainMonster(face, "muscleContestButtonSG", {-40, -8}, 0.19f, MainMonsterName::TVMan, "Mighty2");
    screen.catBananaMuscleContestButtonImage = ui::Image(
        face, "catBananaMuscleContestButtonImage", "pet/portrait/pipkin/happy", {.at = {-50, 62}, .size = {200, 200}});
    ui::Image(face, "trophy", "ui/icon/trophy", {.at = {120, 50}, .size = {112, 112}, .rotation = -10});

    // The video tag and the "Free" tag say opposite things about the price of a show. Both are
    // built switched on and are kept as separate fields, so that the screen can choose between
    // them.
    screen.adsStageButtonObject = ui::VideoTag(screen.showSuperGymButton, "adsStageButtonObject");
    Image* tag = ui::Card(screen.showSuperGymButton, "freeStageButtonObject",
                          {.at = {-60, 30}, .size = {170, 72}, .anchor = ui::kTopRight, .color = ui::kGold.face});
    ui::Label(tag, "text", {.size = {144, 56}, .term = "Free", .fontSize = 44});
    ui::Pulse(tag);
    // Keeping the node of the card, not its image, lets the label and the pulse go on and off with
    // it.
    screen.freeStageButtonObject = &tag->node();
}

Node* BuildPrepareView(GymUI& screen) {
    Node& view = *ui::Cover(screen, "idleScreenObject");
    BuildEnergy(screen, view);
    screen.processingStatusBodyImage =
        BuildGauge(view, "processingStatusBodyImage", "gym/icon/muscle", {{30, 505}, {700, 84}}, ui::kPink);
    screen.statusBodyText = ui::Label(screen.processingStatusBodyImage->node().Parent(), "statusBodyText",
                                      {.size = {520, 76}, .fontSize = 54, .style = ui::TextStyle::Outlined});

    screen.gymButton = BuildAction(view, "gymButton", -245, ui::kGreen, "GymTrain");
    Node& face = ui::FaceOf(screen.gymButton);
    screen.gymShowingButtonImage = ui::Image(face, "gymShowingButtonImage", "", {.at = {-55, 86}, .size = {210, 210}});
    ui::Image(face, "dumbbell", "gym/icon/dumbbell", {.at = {115, 50}});
    BuildContestButton(screen, view);

    // Rays and muscle hang below one hidden group, so the reward is shown by switching a single
    // node.
    screen.repsEXPGettedObject = ui::Hidden(ui::Group(view, "repsEXPGettedObject"));
    ui::Rays(screen.repsEXPGettedObject, {}, 380);
    ui::Image(screen.repsEXPGettedObject, "muscle", "gym/icon/muscle", {.size = {180, 180}});
    return &view;
}

Node* BuildWorkoutView(GymUI& screen) {
    Node& view = *ui::Cover(screen, "gymHandleScreenObject");
    // The blocker is the first child, so the bars, the text and the hint added afterwards are
    // drawn in front of it. The trigger on it is what the screen listens to for the finger.
    screen.fingerDownDetectET = &ui::Blocker(view, "fingerDownDetectET")->Add<EventTrigger>();
    screen.processingPinTurnImage =
        BuildGauge(view, "processingPinTurnImage", "ui/icon/clock", {{30, 690}, {760, 64}}, ui::kBlue);
    screen.repsText = ui::Label(
        view, "repsText", {.at = {0, 540}, .size = {760, 160}, .fontSize = 120, .style = ui::TextStyle::Outlined});
    screen.processingRepsImage =
        BuildGauge(view, "processingRepsImage", "gym/icon/dumbbell", {{30, -590}, {760, 90}}, ui::kGreen);
    screen.handTouchObject = ui::HandHint(view, "GymHold", {.at = {0, -725}});
    return &view;
}

}  // namespace

void BuildGym(const GameScene& scene, MiniGameInTalkingManager& games) {
    // The mode and the screen are built apart, under the same parent, and are linked through the
    // manager's two fields.
    games.gymMode = BuildMode(scene);
    auto& screen = ui::Screen<GymUI>(scene.screens, {.time = TimeBase::Real, .blocksTaps = true});
    games.gymUI = &screen;
    screen.node().Add<TimingPlayMode>("", Format(DataGame::fbTIME_GYM_Minute, "{1}"));
    screen.idleScreenObject = BuildPrepareView(screen);
    screen.gymHandleScreenObject = ui::Hidden(BuildWorkoutView(screen));
    // The contest is built in its own file but returns its root view, so it can be hidden in the
    // same way as the workout.
    screen.gymStageScreenObject = ui::Hidden(BuildMuscleContest(screen.node()));
    // The coin counter and the back button are children of the screen and not of a view, so they
    // stay when the views are switched. Being added last, they are drawn in front of them.
    screen.coinObject = &ui::CoinCounter(screen, false)->node();
    screen.backButton = ui::CornerButton(screen, "backButton", ui::kBlue, "ui/icon/left");
}

}  // namespace wk
