#include "dressup/album/SellMonsterPopup.h"

#include "dressup/album/CoinPayout.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {
namespace {

constexpr float kCounterLeaveSeconds = 0.3f;

/// Shows the part at its own size and about its own pivot, so that the four line up as a face.
void ShowPart(Image& image, const BodyPart& part) {
    image.picture = Game().allDataMonstersRemoteState.GetSlotDataByBodyPart(part).sprite;
    image.node().SetActive(image.picture != nullptr);
    if (!image.picture) return;
    const Rect& bounds = image.picture->bounds;
    image.node().size = bounds.Size();
    image.node().pivot = {-bounds.min.x / bounds.Size().x, -bounds.min.y / bounds.Size().y};
}

}  // namespace

void SellMonsterPopup::Awake() {
    goldText->SetText(std::to_string(goldSellGetted));
    OnTap(closeButton, [this] {
        if (!isSelled_) Hide();
    });
    OnTap(sellButton, [this] { Sell(); });
}

void SellMonsterPopup::ShowCallback(MonsterRef monster, std::function<void(bool)> callback) {
    if (callback_) return;
    callback_ = std::move(callback);
    monsterData_ = std::move(monster);
    ShowWhenClosed();
}

void SellMonsterPopup::Show() {
    if (Opening()) return;
    isSelled_ = false;
    UIBase::Show();
    Surroundings::SetAlbumControl(false);
    ShowPart(*faceImage, monsterData_->faceBP);
    ShowPart(*eyeImage, monsterData_->eyeBP);
    ShowPart(*mouthImage, monsterData_->mouthBP);
    ShowPart(*accImage, monsterData_->accBP);
}

void SellMonsterPopup::Hide() {
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    if (const auto callback = std::exchange(callback_, nullptr)) callback(isSelled_);
    Surroundings::SetBottomNativePanel(false);
    Surroundings::SetAlbumControl(true);
}

void SellMonsterPopup::Sell() {
    if (isSelled_ || isHideRunning) return;
    isSelled_ = true;
    BlockInput(true);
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
