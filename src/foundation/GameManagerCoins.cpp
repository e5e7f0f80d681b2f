#include "foundation/GameManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

namespace {

constexpr const char* kCountId = "Add Coin";

}  // namespace

void GameManager::AddValueCoin(int coinAdd, float duration, bool isPlaySoundDontDuplicate, Callback callbackFinish) {
    PlayCoinSound(coinAdd > 0, isPlaySoundDontDuplicate);
    Vibration::Vibrate();
    SettleCoins();

    const int from = coinTotal;
    const int to = SaturatedSum(from, coinAdd);
    const auto showStep = [this, from, to](float progress) {
        callbackTextCoin(static_cast<int>(std::lerp(from, to, progress)));
    };
    Tweens::Value(*this, 0, 1, duration, showStep)
        .Real()
        .SetId(kCountId)
        .OnComplete([this, to, callbackFinish = std::move(callbackFinish)] {
            SetValueCoin(to);
            Call(callbackFinish);
        });
}

bool GameManager::CheckCanReduceCoin(int coinReduce) {
    SettleCoins();
    return coinTotal >= coinReduce;
}

void GameManager::SetValueCoin(int total) {
    coinTotal = total;
    DRUtility::SetIntSave(DataGame::coinTotal, total);
    callbackTextCoin(total);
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
