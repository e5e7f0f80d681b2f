/*
 * Plays coins bursting from a node and flying to a target, as one routine in two phases with a
 * pause between. The coins come from the pool and go back to it on arrival.
 */
#include "battle/pvp/hud/CoinAnimationClaim.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

void CoinAnimationClaim::Show(int count, Vec2 target, Callback partMovedCallback, Callback completeCallback) {
    StartRoutine(ShowIEnum(count, target, std::move(partMovedCallback), std::move(completeCallback)));
}

Routine CoinAnimationClaim::ShowIEnum(int count, Vec2 target, Callback partMovedCallback, Callback completeCallback) {
    std::vector<Node*> coins;
    Tween last;
    for (int index = 0; index < count; ++index) {
        Node& coin = *coins.emplace_back(&coinPooling->GetObjectInPooling());
        coin.SetWorldPosition(node().WorldPosition());
        coin.SetScale(0);
        const Vec2 direction = DirectionOf(Random::Range(0.0f, 360.0f));
        // The square root spreads the coins evenly over the disc; a plain random value would crowd
        // the middle. A value of 0.25 lands at half the radius.
        const Vec2 spot = coin.position + direction * radius * std::sqrt(Random::Value());
        Tweens::Scale(coin, 1, explosionDuration);
        last = Tweens::LocalMove(coin, spot, explosionDuration).Linear();
    }
    // The moves start together and last equally long, so the last one stands for them all.
    co_await last.Done();
    co_await Seconds(delayShowDuration);

    for (Node* coin : coins) {
        Tweens::Scale(*coin, 0, moveToTargetDuration).SetEase(Ease::InCubic);
        last = Tweens::Move(*coin, target, moveToTargetDuration).Linear().OnComplete([=, this] {
            coinPooling->ReturnObjectToPooling(*coin);
            Call(partMovedCallback);
        });
    }
    co_await last.Done();
    Call(completeCallback);
}

}  // namespace wk
