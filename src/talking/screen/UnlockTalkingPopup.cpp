#include "talking/screen/UnlockTalkingPopup.h"

#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

void UnlockTalkingPopup::Awake() {
    OnTap(closeButton, [this] { Hide(); });
    OnTap(tryNowButton, [this] { FadeBlack([this] { EnterKitchen(); }); });
}

void UnlockTalkingPopup::Show() {
    UIBase::Show();
    Surroundings::SetBottomNativePanel(true);
}

void UnlockTalkingPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
}

void UnlockTalkingPopup::EnterKitchen() {
    Hide();
    Game().homeUI->Hide();
    Game().gameplayUI->Hide();
    Game().completeUI->Hide();
    Game().characterManager->node().SetActive(false);
    TalkingManager::Instance().Enter(StatusTalking::Food);
}

}  // namespace wk
