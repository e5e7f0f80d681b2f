/*
 * Builds the panels of the game, bath and bed rooms and hands their controls to TalkingUI and
 * TalkingManager. Small local builders make the recurring pieces (icon toggles, doors, tool rests,
 * held tools), and the three public functions place and wire them. The game room holds a physics
 * ball inside walls sized to the screen. The bath and bed rooms look up nodes of the pet's world,
 * namely the foam, the body's box and the night shade, so that world has to be built first.
 */
#include "engine/input/EventTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/settings/Toggle.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "scenes/talking/PetParts.h"
#include "scenes/talking/RoomWidgets.h"
#include "talking/pet/BoxAttackMonsterMain.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BallItemGameInTalking.h"
#include "talking/rooms/BathRoomUI.h"
#include "talking/rooms/BedRoomUI.h"
#include "talking/rooms/BubbleInTalking.h"
#include "talking/rooms/GameRoomUI.h"
#include "talking/rooms/ShowerController.h"
#include "talking/rooms/SoapController.h"
#include "talking/rooms/TriggerToObject.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

// Both are in canvas pixels; anything handed to physics is first multiplied by unitsPerPixel.
constexpr float kBallRadius = 88;
constexpr float kFloorY = -545;

/// A button that shows one of two icons, and starts off.
Toggle* IconToggle(ui::Of room, std::string name, const ui::ButtonOptions& options, std::string_view offIcon) {
    const Button* button = ui::Button(room, std::move(name), options);
    auto& toggle = button->node().Add<Toggle>();
    toggle.onObject = &ui::IconOf(button)->node();
    // The off icon is a sibling with the on icon's position and size, so the picture stays in
    // place when the two swap.
    toggle.offObject =
        &ui::Image(toggle.onObject->Parent(), "offObject", offIcon, {toggle.onObject->position, toggle.onObject->size})
             ->node();
    // Comes after both objects are set, so that the pair starts with just the off icon showing.
    toggle.Apply(false);
    return &toggle;
}

/// Physics measures in world units, so the screen's edges and the canvas's scale are worked out here.
void BuildBallWalls(Node& room, float unitsPerPixel) {
    // Thickness in world units. Thick walls leave a fast ball less chance to pass through between
    // two physics steps.
    constexpr float kThickness = 5;
    const float halfWidth = Canvas::kReferenceSize.x / kPixelsPerUnit / 2;
    // Centred on x = 0. The top is the half width divided by the aspect: a half width of 5 at an
    // aspect of 0.5 gives a top of 10. The bottom is the floor line, not the screen's edge.
    const Rect inside{{-halfWidth, kFloorY * unitsPerPixel}, {halfWidth, halfWidth / Camera::Main().Aspect()}};
    const Rect outside{inside.min - Vec2{kThickness, kThickness}, inside.max + Vec2{kThickness, kThickness}};
    const auto wall = [&room](const char* tag, Rect box) {
        Node& node = room.AddChild("wall");
        node.tag = tag;
        node.Add<Collider2D>(Shape2D::Box(box));
    };
    // The floor spans the full outer width and the side walls the full outer height, so the boxes
    // overlap at the corners and leave no gap. The floor has a tag of its own; the ceiling and
    // sides share "Box".
    wall("Ground", {outside.min, {outside.max.x, inside.min.y}});
    wall("Box", {{outside.min.x, inside.max.y}, outside.max});
    wall("Box", {outside.min, {inside.min.x, outside.max.y}});
    wall("Box", {{inside.max.x, outside.min.y}, outside.max});
}

// The ball hangs under a "ballRest" group one radius above the floor, at -545 + 88 = -457, so its
// local zero is the place where it just touches the floor. Picture, press handling, body and
// collider share one node and therefore move together.
BallItemGameInTalking* BuildBall(Node& room) {
    // The one scale for both walls and ball; if they used different ones, the ball would float
    // above the drawn floor or sink into it. With a scaler of 1 and 100 pixels per unit, the
    // radius of 88 becomes 0.88.
    const float unitsPerPixel = ScaleCameraWithScreen::ScalerOfScreen() / kPixelsPerUnit;
    BuildBallWalls(room, unitsPerPixel);

    Image* picture =
        ui::Image(ui::Group(room, "ballRest", {{0, kFloorY + kBallRadius}}), "ballItemGameInTalking", "care/ball");
    picture->raycastTarget = true;
    Node& node = picture->node();
    auto& ball = node.Add<BallItemGameInTalking>();
    ball.speed = 14;
    ball.power = 850;
    ball.eventTrigger = &node.Add<EventTrigger>();
    ball.rigidbody2D = &node.Add<Rigidbody2D>();
    ball.rigidbody2D->gravityScale = 1.6f;
    ball.rigidbody2D->linearDamping = 0.25f;
    ball.rigidbody2D->angularDamping = 0.8f;
    node.Add<Collider2D>(Shape2D::Circle(kBallRadius * unitsPerPixel)).bounciness = 0.72f;
    return &ball;
}

Button* BuildDoor(GameRoomUI& room, std::string name, Vec2 at, ui::Paint paint, std::string icon, std::string term) {
    Button* button = ui::Button(room, std::move(name),
                                {.at = at, .size = ui::kRoomButtonSize, .paint = paint, .icon = std::move(icon)});
    // Centred 92 below the middle of a button that reaches down 95, so the 56 high pill straddles
    // the lower edge.
    ui::Caption(button, "name", std::move(term), {0, -92}, 200);
    return button;
}

/// The picture that lies in the room, on a dish that takes the press. Returns the picture.
Node& BuildToolRest(BathRoomUI& room, const std::string& name, std::string_view picture, Vec2 at,
                    EventTrigger*& trigger) {
    // The trigger sits on the dish and not on the picture, so the picture can be switched off
    // while the dish still takes presses. The dish is also larger, 240 against 170, which makes it
    // easier to hit.
    Image* dish = ui::Image(room, name + "Trigger", "care/tab", {.at = at, .size = {240, 240}});
    dish->raycastTarget = true;
    trigger = &dish->node().Add<EventTrigger>();
    Node& resting = ui::Image(dish, "resting", picture, {.size = {170, 170}})->node();
    ui::Sway(resting);
    return resting;
}

/// The tool in the hand. `reach` is what it touches, about its picture.
template <class Tool>
Tool& BuildHeldTool(BathRoomUI& room, const std::string& name, std::string_view picture, Vec2 reach,
                    TriggerToObject* Tool::*trigger) {
    // Starts hidden, with a sorting of its own. The group's size is the reach, independent of how
    // large the picture is.
    Node& held = *ui::Hidden(ui::Group(room, name + "Controller", {.size = reach}));
    held.sorting = Sorting{SortingLayer::UI, 1};
    ui::Image(held, "picture", picture);
    auto& tool = held.Add<Tool>();
    // The tools name their trigger field differently, so the caller passes a pointer to the member
    // to fill.
    tool.*trigger = &held.Add<TriggerToObject>();
    return tool;
}

// The negative gravity lifts the bubbles, where the spray's positive one pulls its drops down.
Emitter Suds() {
    return {.pictures = {"care/bubble"},
            .rate = 12,
            .life = {0.5f, 1},
            .size = {24, 60},
            .speed = {90, 220},
            .area = {140, 80},
            .gravity = -120};
}

// Directions are angles with 270 straight down, so 245 to 275 falls with a slight lean to the
// left.
Emitter Spray() {
    return {.pictures = {"care/drop"},
            .rate = 90,
            .life = {0.45f, 0.6f},
            .size = {28, 48},
            .speed = {600, 850},
            .direction = {245, 275},
            .area = {110, 10},
            .gravity = 900};
}

}  // namespace

void BuildGameRoom(TalkingUI& screen) {
    auto& room = ui::Room<GameRoomUI>(screen);
    screen.gameRoomUI = &room;
    room.microDetectToggle =
        IconToggle(room, "microDetectToggle", {.at = {-110, -280}, .anchor = ui::kTopRight, .icon = "care/microphone"},
                   "care/microphone_off");
    room.miniGameButton = BuildDoor(room, "miniGameButton", ui::kLeftOfPet, ui::kPink, "care/games", "PetGames");
    room.gymButton = BuildDoor(room, "gymButton", ui::kRightOfPet, ui::kViolet, "care/gym", "PetGym");
    // The pulse is on the icon alone, so the button's press area keeps its size.
    room.miniGameButtonAnimator = ui::Pulse(ui::IconOf(room.miniGameButton), 0.14f, 0.83f);
    room.gymButtonAnimator = ui::Pulse(ui::IconOf(room.gymButton), 0.14f, 0.83f);
    room.notiFreeStageObject = ui::Badge(room.gymButton, "notiFreeStageObject");

    // Cushion, ball and name are built in drawing order: the ball lies on the cushion and the name
    // goes over both.
    room.bgItemGameImage = &ui::Image(room, "bgItemGameImage", "care/cushion", {.at = {0, kFloorY + 8}})->node();
    room.ballItemGameInTalking = BuildBall(room.node());
    // Caption returns the label; its parent is the pill, so the room gets hold of the whole plate
    // and not just the words.
    room.bgNameItemGameCG = ui::Caption(room, "ballName", "PetBall", {0, kFloorY - 24}, 260)->node().Parent();
}

// Needs the pet's foam list and body box to exist already. Soap and shower each get a resting
// picture on a dish and a separate held tool, and the held tools are also given to the
// TalkingManager.
void BuildBathRoom(TalkingUI& screen, TalkingManager& pet) {
    auto& room = ui::Room<BathRoomUI>(screen);
    screen.bathRoomUI = &room;
    room.soapImageObject = &BuildToolRest(room, "soap", "care/soap", ui::kLeftOfPet, room.soapTrigger);
    room.showerImageObject = &BuildToolRest(room, "shower", "care/shower", ui::kRightOfPet, room.showerTrigger);

    auto& soap = BuildHeldTool<SoapController>(room, "soap", "care/soap", {150, 110}, &SoapController::triggerToObject);
    pet.soapController = &soap;
    // The targets are gathered once, here. A bubble added to the pet later would not be among
    // them.
    for (const BubbleInTalking* bubble : pet.bubbleInTalkings) soap.triggerToObject->targets.push_back(&bubble->node());
    ui::Ambience(soap, "suds", {Suds()});

    auto& shower =
        BuildHeldTool<ShowerController>(room, "shower", "care/shower", {160, 260}, &ShowerController::boxTrigger);
    pet.showerController = &shower;
    // The soap works on single bubbles, but the shower has one target, the box around the pet's
    // body.
    shower.boxTrigger->targets = {&pet.talkingEnviromentsObject->GetInChildren<BoxAttackMonsterMain>()->node()};
    ui::Ambience(shower, "spray", {Spray()}, {{-42, -24}});
}

void BuildBedRoom(TalkingUI& screen, const TalkingManager& pet) {
    auto& room = ui::Room<BedRoomUI>(screen);
    screen.bedRoomUI = &room;
    // Looked up by name, so the string has to match the one BuildRooms gives the shade in the
    // pet's world.
    room.shadowInBedRoom = pet.bedBGObject->Find("shadowInBedRoom");
    // Each icon shows what a tap brings.
    room.toggleTurnShadowButton =
        IconToggle(room, "toggleTurnShadowButton",
                   {.at = ui::kLeftOfPet, .size = ui::kRoomButtonSize, .paint = ui::kViolet, .icon = "care/sun"},
                   "care/need_sleep");
    room.medicineSleepButton =
        ui::Button(room, "medicineSleepButton",
                   {.at = ui::kRightOfPet, .size = ui::kRoomButtonSize, .paint = ui::kGold, .icon = "food/Sleep"});
    room.countMedicineSleepText = ui::CountMark(room.medicineSleepButton, "countMedicineSleepText", {-76, 80});
    room.adsIconMedicineSleepObject = ui::VideoTag(room.medicineSleepButton, "adsIconMedicineSleepObject");
}

}  // namespace wk
