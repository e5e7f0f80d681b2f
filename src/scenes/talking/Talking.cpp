/*
 * Assembles the talking pet around one TalkingManager, which the builders fill in turn. The world
 * comes before the screen, because the bath and bed rooms look up nodes in it.
 */
#include "scenes/talking/Talking.h"

#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/PetParts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TimingModeTalking.h"

namespace wk {

void BuildTalking(const GameScene& scene) {
    auto& pet = ui::Holder<TalkingManager>(scene.managers);
    pet.timingModeTalking = &ui::Hidden(ui::Group(pet, "timingModeTalking"))->Add<TimingModeTalking>();

    BuildPetWorld(scene, pet);
    BuildPetScreen(scene.screens, pet);
    BuildFoodShop(scene.popups, pet);
    BuildPetPopups(scene.popups, pet);
}

}  // namespace wk
