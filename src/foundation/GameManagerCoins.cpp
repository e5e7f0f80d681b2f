#include "foundation/GameManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

namespace {

constexpr const char* kCountId = "Add Coin";

}  // namespace

void GameManager::AddValueCoin(int coinAdd, float duration, bool isPlaySoundDontDuplicate, Callback callbackFinish) {
    // A settled count may start the next change from its callback, which is then stored first.
    SettleCoins();
    StoreCoins(coinAdd);
    CountCoins(coinAdd > 0, duration, isPlaySoundDontDuplicate, std::move(callbackFinish));
}

Callback GameManager::AddValueCoinCountLater(int coinAdd) {
    StoreCoins(coinAdd);
    return [this, isGain = coinAdd > 0] { CountCoins(isGain, kCoinSeconds, false, {}); };
}

bool GameManager::CheckCanReduceCoin(int coinReduce) {
    SettleCoins();
    return coinTotal >= coinReduce;
}

void GameManager::SetValueCoin(int total) {
    SettleCoins();
    coinTotal = coinShown_ = total;
    DRUtility::SetIntSave(DataGame::coinTotal, total);
    callbackTextCoin(total);
}

void GameManager::StoreCoins(int coinAdd) {
    coinTotal = SaturatedSum(coinTotal, coinAdd);
    // Saved with whatever the same step has written beside it, such as the part it pays for.
    DRUtility::SetIntSave(DataGame::coinTotal, coinTotal);
}

void GameManager::CountCoins(bool isGain, float duration, bool isPlaySoundDontDuplicate, Callback callbackFinish) {
    PlayCoinSound(isGain, isPlaySoundDontDuplicate);
    Vibration::Vibrate();
    SettleCoins();
    // Counts up to the stored balance from where the counters stand, which may lag behind it by a confirmed grant.
    const int from = std::exchange(coinShown_, coinTotal);
    const int to = coinShown_;
    const auto showStep = [this, from, to](float progress) {
        callbackTextCoin(static_cast<int>(std::lerp(from, to, progress)));
    };
    Tweens::Value(*this, 0, 1, duration, showStep)
        .Real()
        .SetId(kCountId)
        .OnComplete([this, to, callbackFinish = std::move(callbackFinish)] {
            callbackTextCoin(to);
            Call(callbackFinish);
        });
}

void GameManager::SettleCoins() {
    // The callback of one count may start the next.
    while (Tweens::IsTweening(kCountId)) Tweens::Complete(kCountId);
}

void GameManager::PlayCoinSound(bool isGain, bool avoidsDuplicate) {
    const AudioClip& clip = isGain ? Clips().getCoinAudioClip : Clips().coinDropAudioClip;
    if (!avoidsDuplicate) {
        PlaySound(clip);
        return;
    }
    AudioPlayer*& player = isGain ? getCoinAP_ : coinDropAP_;
    if (player && player->IsBusyWith(clip)) return;
    player = Audio().PlayOneShotReturnRef(clip, 1, 0, [&player] { player = nullptr; });
}

}  // namespace wk
