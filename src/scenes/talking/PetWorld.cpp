/*
 * Builds what stands in the world behind the pet's screen: four room backdrops and the pet with
 * its dirt, foam and touch areas. It all hangs under one node that starts hidden, and the
 * TalkingManager receives the parts. Furniture sorted to the foreground hides part of the pet,
 * which makes it seem to stand inside the room. The foam list and the body box made here are what
 * the bath room's soap and shower later aim at.
 */
#include <span>

#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/GameManager.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "foundation/widgets/SlotStateSkeleton.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/PetParts.h"
#include "scenes/talking/Talking.h"
#include "talking/pet/BoxAttackMonsterMain.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BubbleInTalking.h"

namespace wk {
namespace {

constexpr float kPetScale = 0.93f;

// Lets positions be written in pixels as in the pictures, while nodes get world units.
constexpr Vec2 Pixels(float x, float y) { return Vec2{x, y} / kPixelsPerUnit; }

// Where foam can sit, in pixels from the bone that carries it.
constexpr Vec2 kHeadFoam[] = {{-130, 190}, {0, 225},    {135, 190}, {-235, 105},  {240, 100}, {-60, 150},
                              {75, 145},   {-275, -15}, {280, -20}, {-215, -135}, {220, -135}};
// These ten are built before the eleven on the head, so they come first in the manager's bubble
// list.
constexpr Vec2 kBodyFoam[] = {{-150, 235}, {0, 225},   {150, 235}, {-235, 140}, {-80, 140},
                              {85, 135},   {240, 140}, {-170, 50}, {0, 55},     {170, 50}};

/// Its children are placed as at 9:16, and it shrinks with the canvas on a wider screen.
Node* BuildRoom(const GameScene& scene, Node& world, std::string name, std::string_view picture) {
    // Each room starts hidden, so at first no backdrop shows.
    Node& room = ui::Hidden(ui::Sprite(world, std::move(name), picture))->node();
    room.sorting = Sorting{SortingLayer::Background};
    // Registered even while hidden, so that the room already has the right scale when it appears.
    scene.game.scaleCameraWithScreen->objectsScalers.push_back({&room});
    return &room;
}

// As a child of the room, the piece hides and scales with it; the foreground layer is what puts it
// before the pet.
Node& InFrontOfPet(Node* room, std::string name, std::string_view picture, Vec2 at = {}) {
    Node& node = ui::Sprite(room, std::move(name), picture, {.at = at})->node();
    node.sorting = Sorting{SortingLayer::Foreground};
    return node;
}

Emitter RisingBubbles() {
    return {.pictures = {"care/bubble"},
            .rate = 1.6f,
            .life = {4, 7},
            .size = {30, 80},
            .speed = {60, 130},
            .direction = {75, 105},
            .area = {860, 40}};
}

void BuildRooms(const GameScene& scene, Node& world, TalkingManager& pet) {
    pet.livingBGObject = BuildRoom(scene, world, "livingBGObject", "rooms/playroom");

    pet.kitchenBGObject = BuildRoom(scene, world, "kitchenBGObject", "rooms/kitchen");
    InFrontOfPet(pet.kitchenBGObject, "table", "rooms/table", Pixels(0, -300));

    pet.bathBGObject = BuildRoom(scene, world, "bathBGObject", "rooms/bathroom");
    ui::Ambience(pet.bathBGObject, "bubbles", {RisingBubbles()}, {Pixels(0, -280)});
    InFrontOfPet(pet.bathBGObject, "tub", "rooms/tub", Pixels(0, -265));

    pet.bedBGObject = BuildRoom(scene, world, "bedBGObject", "rooms/bedroom");
    // Both windows share these options, so day and night swap in exactly the same place. Day is
    // the one that shows at first.
    const ui::SpriteOptions window{.at = Pixels(330, 490)};
    pet.windowsSleepOffObject =
        &ui::Sprite(pet.bedBGObject, "windowsSleepOffObject", "rooms/window_day", window)->node();
    pet.windowsSleepOnObject =
        &ui::Hidden(ui::Sprite(pet.bedBGObject, "windowsSleepOnObject", "rooms/window_night", window))->node();
    InFrontOfPet(pet.bedBGObject, "quilt", "rooms/quilt");
    // BuildBedRoom finds this node by its name. It comes after the quilt in the same layer so that
    // it darkens the quilt too, and it starts off like the toggle that stands for it.
    InFrontOfPet(pet.bedBGObject, "shadowInBedRoom", "rooms/night").SetActive(false);
}

// Hangs the bubbles on a node that follows the bone, so they move with the pet's animation. Needs
// pet.skeletonAnimation to be set.
void BuildFoam(TalkingManager& pet, std::string_view bone, std::span<const Vec2> spots) {
    constexpr float kTurnPerBubble = 67;
    Node& carrier = pet.skeletonAnimation->AddFollower(bone);
    for (const Vec2 spot : spots) {
        auto& bubble = ui::Holder<BubbleInTalking>(carrier, {Pixels(spot.x, spot.y), Pixels(70, 70)});
        // One picture serves for all the foam, so each bubble is turned further to look different.
        // The index runs on across calls: the body's bubbles get 0, 67, 134 and so on, and the
        // first on the head, at index 10, gets 670, the same as 310. The size is read before the
        // bubble is added.
        const float turn = kTurnPerBubble * static_cast<float>(pet.bubbleInTalkings.size());
        bubble.bubbleSR = ui::Sprite(bubble, "foam", "care/foam", {.rotation = turn});
        pet.bubbleInTalkings.push_back(&bubble);
    }
}

// The skeleton has to exist before the dirt and the foam, which both attach to it.
void BuildPet(const GameScene& scene, Node& world, TalkingManager& pet) {
    Node& body = world.AddChild("Pet");
    // The pet's own scale goes in through the scaler's entry, so that it is combined with the fit
    // to the screen.
    scene.game.scaleCameraWithScreen->objectsScalers.push_back({&body, {kPetScale, kPetScale}});
    pet.skeletonAnimation = &body.Add<SkeletonAnimation>("pet");
    pet.slotStateSkeleton = &AddDirt(*pet.skeletonAnimation);
    // Where the pet stands in each room, lowest in the bath and highest in bed. They are only
    // stored here.
    pet.posYOthersRoom = Pixels(0, -370);
    pet.posYBathRoom = Pixels(0, -400);
    pet.posYBedRoom = Pixels(0, -340);

    // The box spans 140 to 920 above the pet's origin, and the mouth, 480 to 700, lies within it.
    // Both hang on the body node and not on a bone, so they stay still while the skeleton moves.
    ui::Holder<BoxAttackMonsterMain>(body, {Pixels(0, 530), Pixels(560, 780)}).node().Add<HitArea>();
    pet.colliderMouth = ui::Group(body, "colliderMouth", {Pixels(0, 590), Pixels(300, 220)});
    BuildFoam(pet, "hips", kBodyFoam);
    BuildFoam(pet, "head", kHeadFoam);
}

}  // namespace

// The root is hidden and stored first, then filled. BuildPetScreen looks for the body box below
// it, so this has to run before.
void BuildPetWorld(const GameScene& scene, TalkingManager& pet) {
    Node& world = *ui::Hidden(ui::Group(scene.world, "talkingEnviromentsObject"));
    pet.talkingEnviromentsObject = &world;
    BuildRooms(scene, world, pet);
    BuildPet(scene, world, pet);
}

// The component joins the skeleton's own node. The names are slots in the skeleton's data, so a
// monster given dirt needs slots with these names.
SlotStateSkeleton& AddDirt(SkeletonAnimation& mainMonster) {
    auto& dirt = mainMonster.node().Add<SlotStateSkeleton>();
    dirt.skeletonAnimation = &mainMonster;
    dirt.slotsUpdateState = {"dirtHead", "dirtBody", "dirtFoot", "stink"};
    return dirt;
}

}  // namespace wk
