/*
 * Keeps a coin counter in step with the game's shown coins and lets only the newest enabled one be
 * seen. Enabling puts a counter at the end of a shared list and hides the one before it; disabling
 * takes it out and draws whichever is last then.
 */
#include "foundation/widgets/CoinUI.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/RunState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/util/StringExtension.h"

namespace wk {

namespace {

/// The enabled counters, oldest first; only the last one is drawn.
struct EnabledCoinCounters {
    std::vector<Handle<CoinUI>> counters;
};

std::vector<Handle<CoinUI>>& EnabledCounters() {
    auto& counters = RunState<EnabledCoinCounters>().counters;
    // Counters destroyed in the meantime leave empty handles, which must go before callers use
    // `back()`.
    std::erase_if(counters, [](const Handle<CoinUI>& counter) { return counter.Get() == nullptr; });
    return counters;
}

}  // namespace

void CoinUI::OnEnable() {
    Game().callbackTextCoin.Add(this, &CoinUI::ShowStep);
    // The current amount is set without the animations, which are kept for changes that arrive
    // through the callback.
    ShowValue(Game().ShownCoins());
    auto& counters = EnabledCounters();
    if (!counters.empty()) counters.back()->SetDrawn(false);
    counters.emplace_back(this);
    SetDrawn(true);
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
    // The game may already be gone when this runs, hence the lookup that can give null.
    if (auto* game = GameManager::Find()) game->callbackTextCoin.Remove(this);
    auto& counters = EnabledCounters();
    std::erase_if(counters, [this](const Handle<CoinUI>& counter) { return counter.Get() == this; });
    // If a counter from the middle was removed, the last one was drawn already and stays so.
    if (!counters.empty()) counters.back()->SetDrawn(true);
}

// Hides the button's node, since switching the counter itself off would run `OnDisable` and drop
// it from the list.
void CoinUI::SetDrawn(bool isDrawn) { showButton->node().SetActive(isDrawn); }

void CoinUI::ShowValue(int coins) { coinText->SetText(StringExtension::GetCoinFormatShow(coins)); }

void CoinUI::ShowStep(int coins) {
    ShowValue(coins);
    animator->Play("GetGold");
    uIShiny->Play("Shine");
}

}  // namespace wk
