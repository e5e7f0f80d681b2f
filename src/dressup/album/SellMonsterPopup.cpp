/*
 * Asks whether to sell one monster and reports the answer through a callback. ShowCallback stores
 * the request, Show draws the monster's parts, and both buttons lead to Hide, which passes on
 * isSelled_. A sale removes the record first, then pays, and closes only when the coin animation
 * has ended.
 */
#include "dressup/album/SellMonsterPopup.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/monster/PartImage.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/widgets/CoinPayout.h"

namespace wk {
namespace {

constexpr float kCounterLeaveSeconds = 0.3f;

}  // namespace

void SellMonsterPopup::Awake() {
    goldText->SetText(std::to_string(goldSellGetted));
    OnTap(closeButton, [this] {
        if (!isSelled_) Hide();
    });
    OnTap(sellButton, [this] { Sell(); });
}

void SellMonsterPopup::ShowCallback(MonsterRef monster, std::function<void(bool)> callback) {
    // A stored callback means an unanswered request; a new one is ignored meanwhile.
    if (callback_) return;
    callback_ = std::move(callback);
    monsterData_ = std::move(monster);
    ShowWhenClosed();
}

void SellMonsterPopup::Show() {
    if (Opening()) return;
    // The popup is reused, and an old answer left here would report a sale on closing.
    isSelled_ = false;
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
    SetPosImage(*faceImage, monsterData_->faceBP);
    SetPosImage(*eyeImage, monsterData_->eyeBP);
    SetPosImage(*mouthImage, monsterData_->mouthBP);
    SetPosImage(*accImage, monsterData_->accBP);
}

void SellMonsterPopup::Hide() {
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
    // Before the answer, so that a notice it brings up keeps the map still in its turn.
    Surroundings::SetAlbumControl(true);
    // Emptied before the call, so the callback may ask for the popup again without being turned
    // away.
    if (const auto callback = std::exchange(callback_, nullptr)) callback(isSelled_);
}

void SellMonsterPopup::Sell() {
    if (isSelled_ || isHideRunning) return;
    // Set first: it turns away a second tap, disables the close button and becomes the answer Hide
    // gives.
    isSelled_ = true;
    BlockInput(true);
    // The sale is written at once, the record before the coins; the popup and the map only show it.
    if (AlbumManager* album = Game().albumManager) album->RemoveMonsterData(monsterData_);
    AddCoinWithShowCoinTotal(goldSellGetted, [this] {
        BlockInput(false);
        Hide();
    });
}

void SellMonsterPopup::AddCoinWithShowCoinTotal(int coins, Callback finished) {
    PayWithCounter(*coinAnimator, coins)
        .AppendInterval(kCounterLeaveSeconds)
        .AppendCallback(std::move(finished))
        .Real();
}

}  // namespace wk
