/*
 * Moves a pooled coin along its lane, from the first step up to being struck or cleared away. Lane
 * and coin know each other from Spawn until Release, and Climb needs that link for its position.
 */
#include "talking/hitmouse/CoinHitMouse.h"

#include "foundation/widgets/CurrencyUpText.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/HitMouseUI.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

void CoinHitMouse::Spawn(LineInHitMouse& line) {
    line_ = &line;
    line.AddCoin(*this);
    indexStep_ = 0;
    StandAt(MiniGames().hitMouseManager->GetStepPosCoinInLine(indexStep_));
}

// The manager raises indexStep_ through the reference and holds it at the last step, so a coin
// there stays put.
void CoinHitMouse::Climb() { StandAt(MiniGames().hitMouseManager->GetStepNextPosCoinInLine(indexStep_)); }

void CoinHitMouse::Release() {
    // Emptying line_ in the same step means a second Release does not remove the coin from its
    // lane again.
    if (line_) std::exchange(line_, nullptr)->RemoveCoin(*this);
    node().SetActive(false);
}

void CoinHitMouse::Hide() {
    constexpr Vec2 kLabelOffset{0, 0.6f};
    Release();
    MiniGames().hitMouseUI->coinUpTextPooling->GetObjectInPooling().Show(node().WorldPosition() + kLabelOffset, coin);
    MiniGames().hitMouseManager->AddCoin(coin);
}

void CoinHitMouse::StandAt(const Node& step) { node().SetWorldPosition({line_->X(), step.WorldPosition().y}); }

CoinHitMouse& CoinHitMousePooling::Spawn(LineInHitMouse& line) {
    CoinHitMouse& coin = GetObjectInPooling();
    coin.Spawn(line);
    return coin;
}

}  // namespace wk
