/*
 * Takes coins from a pool, throws them into the arena, and later clears them away and counts them.
 */
#include "battle/smash/GoldDropInSmashController.h"

#include "battle/smash/SmashRules.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr std::size_t kMostCoins = 20;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void GoldDropInSmashController::SpawnGoldDrop(Vec2 pos) {
    if (goldDropInSmashes.size() >= kMostCoins) return;
    PlaySound(Clips().coinDropAudioClip);
    GoldDropInSmash& coin = *goldDropInSmashes.emplace_back(&goldDropPooling->GetObjectInPooling());
    // A pooled coin may still have the zero scale that DestroyAllGoldDrop shrank it to, so its
    // size is set again.
    coin.node().SetScale(GoldDropInSmash::kScale);
    coin.node().SetWorldPosition(pos);
    coin.rigidbody2D->AddForce(RandomVector2() * powerForceUltimate);
}

int GoldDropInSmashController::DestroyAllGoldDrop() {
    // The list is emptied at once, so shrinking coins no longer count towards the limit and a
    // second call does not count them. Each goes back to the pool only when its shrink ends.
    const std::vector<GoldDropInSmash*> coins = std::exchange(goldDropInSmashes, {});
    for (GoldDropInSmash* coin : coins) {
        Tweens::Scale(coin->node(), 0.0f, kShrinkSeconds).OnComplete([this, coin] {
            goldDropPooling->ReturnObjectToPooling(*coin);
        });
    }
    return static_cast<int>(coins.size());
}

}  // namespace wk
