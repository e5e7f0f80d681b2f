#include "foundation/widgets/CoinUI.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/util/StringExtension.h"

namespace wk {

void CoinUI::OnEnable() {
    Game().callbackTextCoin.Add(this, &CoinUI::ShowStep);
    ShowValue(Game().ShownCoins());
}

void CoinUI::Start() {
    plusObject->SetActive(showButton->IsEnabled() && showButton->interactable);
    OnTap(showButton, [] {
        if (Surroundings::IsHomeOpen()) {
            Surroundings::LeaveHomeForCoinShop();
        } else {
            Game().earnCoinsPopup->Show();
        }
    });
}

void CoinUI::OnDisable() {
    if (auto* game = GameManager::Find()) game->callbackTextCoin.Remove(this);
}

void CoinUI::ShowValue(int coins) { coinText->SetText(StringExtension::GetCoinFormatShow(coins)); }

void CoinUI::ShowStep(int coins) {
    ShowValue(coins);
    animator->Play("GetGold");
    uIShiny->Play("Shine");
}

}  // namespace wk
