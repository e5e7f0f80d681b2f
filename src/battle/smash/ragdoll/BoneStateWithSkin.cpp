/*
 * Shows or hides a limb by looking for the start of its name in the body's skin name.
 */
#include "battle/smash/ragdoll/BoneStateWithSkin.h"

#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace wk {

bool BoneStateWithSkin::ReloadShowBone() {
    // With no "_" in the name, find gives npos and the whole name becomes the key.
    const std::string key = node().name.substr(0, node().name.find('_'));
    const bool isShown = Smash().characterManager->bodySA->SkinName().find(key) != std::string_view::npos;
    node().SetActive(isShown);
    return isShown;
}

}  // namespace wk
