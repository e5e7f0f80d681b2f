/*
 * Passes a press on to MonsterDamage, unless the shop, the sulking popup or the coin popup is
 * open, or an item game is being played.
 */
#include "talking/pet/BoxAttackMonsterMain.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/TalkingManager.h"
#include "talking/shop/ShopTalkingUI.h"

namespace wk {

void BoxAttackMonsterMain::OnPointerDown(const Touch&) {
    TalkingManager& pet = TalkingManager::Instance();
    const bool isCovered =
        pet.shopTalkingUI->Opening() || pet.askWaitPlayTalkingPopup->Opening() || Game().earnCoinsPopup->Opening();
    if (!isCovered && !pet.isPlayingItemGame) pet.MonsterDamage();
}

}  // namespace wk
