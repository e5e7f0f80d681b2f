/*
 * Runs the food shop's screen and asks for the microphone to be off while it is open. Start loads
 * the list once, and Hide saves the owned food, updates the kitchen and lets the microphone back
 * on.
 */
#include "talking/shop/ShopTalkingUI.h"

#include "foundation/Shortcuts.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"
#include "talking/shop/ControllEndhancedListFoodShop.h"

namespace wk {

void ShopTalkingUI::Start() {
    controllEndhancedListFoodShop->LoadData();
    OnTap(backButton, [this] { Hide(); });
}

void ShopTalkingUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    TalkingManager::Instance().UpStateMicroTalkingManager(false);
}

void ShopTalkingUI::Hide() {
    UIBase::Hide();
    TalkingManager& pet = TalkingManager::Instance();
    FoodTalkingOwersData::WriteFile(pet.foodTalkingOwersData);
    // The stock may have changed in the shop, so the kitchen's food index is set anew before
    // UpdateData uses it.
    pet.talkingUI->kitchenRoomUI->SetIndexFoodToFoodOwer();
    pet.talkingUI->kitchenRoomUI->UpdateData();
    pet.UpStateMicroTalkingManager(true);
}

}  // namespace wk
