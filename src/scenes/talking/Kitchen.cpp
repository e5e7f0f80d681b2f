/*
 * Builds the kitchen room of the pet screen: a plate of food that reacts to touch, arrows on both
 * sides of it, and buttons for the shop and the medicine. The pet's world must exist first,
 * because the food's trigger takes the pet's mouth collider as its target right here. BuildDish
 * hangs that trigger and the monster food under the food icon, so both move along with it.
 */
#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/talking/PetParts.h"
#include "scenes/talking/RoomWidgets.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/food/KitchenTutorial.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/TriggerToObject.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

// The plate, caption, food, corner marks and arrows are placed relative to this height, so
// changing it moves them together.
constexpr float kPlateY = -470;

void BuildDish(KitchenRoomUI& kitchen, const TalkingManager& pet) {
    ui::Image(kitchen, "plate", "care/plate", {.at = {0, kPlateY}});
    kitchen.nameFoodText = ui::Caption(kitchen, "nameFoodText", "", {0, kPlateY - 90}, 380);

    Node* dish = ui::Group(kitchen, "dish", {{0, kPlateY + 76}});
    kitchen.iconFoodImage = ui::Image(dish, "iconFoodImage", "", {.size = {240, 240}});
    // Lets the icon receive the pointer events that its EventTrigger handles.
    kitchen.iconFoodImage->raycastTarget = true;
    Node& icon = kitchen.iconFoodImage->node();
    kitchen.iconFoodEventTrigger = &icon.Add<EventTrigger>();
    // At 140 across it is smaller than the 240 picture, so the middle of the food has to reach the
    // mouth and not just its edge.
    kitchen.iconFoodTriggerToObject = ui::Hidden(&ui::Holder<TriggerToObject>(icon, {.size = {140, 140}}));
    kitchen.iconFoodTriggerToObject->targets = {pet.colliderMouth};
    kitchen.monsterFoodObjects = ui::Hidden(ui::Group(icon, "monsterFoodObjects"));
    kitchen.monsterFoodCM = &BuildMonsterViewInUI(*kitchen.monsterFoodObjects, "monsterFoodCM", {0, -100}, 270);

    // The count and the video mark share this corner and would overlap if shown together.
    const Vec2 corner{134, kPlateY + 10};
    kitchen.countFoodText = ui::CountMark(kitchen, "countFoodText", corner);
    kitchen.adsObject = &ui::Image(kitchen, "adsObject", "ui/icon/video", {.at = corner, .size = {100, 100}})->node();
}

}  // namespace

void BuildKitchen(TalkingUI& screen, const TalkingManager& pet) {
    auto& kitchen = ui::Room<KitchenRoomUI>(screen);
    screen.kitchenRoomUI = &kitchen;
    kitchen.tutorial = &kitchen.node().Add<KitchenTutorial>();
    kitchen.tutorial->kitchen = &kitchen;
    kitchen.plusFoodInfor = {.name = "Shop", .iconSprite = Pictures::Get("food/Shop")};

    kitchen.foodShopButton =
        ui::Button(kitchen, "foodShopButton",
                   {.at = {-110, -280}, .anchor = ui::kTopRight, .paint = ui::kGold, .icon = "food/Shop"});
    kitchen.medicineEnergyButton =
        ui::Button(kitchen, "medicineEnergyButton",
                   {.at = {-110, -480}, .anchor = ui::kTopRight, .paint = ui::kGreen, .icon = "food/Energy"});
    // Off the corner of so small a button, to leave the can in view.
    ui::VideoTag(kitchen.medicineEnergyButton)->position += Vec2{-22, 14};
    kitchen.prevButton =
        ui::Button(kitchen, "prevButton", {.at = {-320, kPlateY + 20}, .paint = ui::kBlue, .icon = "ui/icon/left"});
    kitchen.nextButton =
        ui::Button(kitchen, "nextButton", {.at = {320, kPlateY + 20}, .paint = ui::kBlue, .icon = "ui/icon/right"});
    BuildDish(kitchen, pet);
}

}  // namespace wk
