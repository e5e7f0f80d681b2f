/*
 * Shows a land as covered or open, and opens it once the album's score reaches its price.
 * SetDataInit loads the saved state and has to come before SetStateLand, which compares each total
 * with the price. A lower total later does not close the land again.
 */
#include "dressup/album/LandInfor.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/album/TextScoreMonster.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr float kViewScale = 0.65f;
constexpr float kTravelSeconds = 0.6f;
constexpr float kCloudSeconds = 0.5f;
constexpr float kCloudEndScale = 1.5f;
constexpr float kOpenDelay = 0.3f;

}  // namespace

bool LandInfor::SetDataInit() {
    isUnlock_ = Flag(Format(DataGame::isUnlockLand_IdLand, idLand));
    cloud->SetActive(!isUnlock_);
    SetGroundShown(isUnlock_);
    priceText->SetText(ScoreLabel(scoreUnlock));
    return isUnlock_;
}

bool LandInfor::SetStateLand(int totalScore) {
    if (!isUnlock_ && totalScore >= scoreUnlock) {
        // Set before the animation, so a further call during it does not start a second reveal.
        isUnlock_ = true;
        SetFlag(Format(DataGame::isUnlockLand_IdLand, idLand));
        Reveal();
    }
    return isUnlock_;
}

void LandInfor::SetGroundShown(bool isShown) {
    boxColliderObject->SetActive(isShown);
    stageLand->SetActive(isShown);
}

void LandInfor::Reveal() {
    AlbumManager& album = *Game().albumManager;
    BlockInput(true);
    album.SetStateControllInAlbum(false);

    Node& map = *album.bgAlbumObject;
    // Cancels the cloud's offset as it will be at the new scale. With the map at (0, 0) and scale
    // 1.3, a cloud at (4, 2) gives (-2, -1).
    const Vec2 centred = (map.WorldPosition() - cloud->WorldPosition()) * kViewScale / map.scale.x;
    Sequence(album)
        .Append(Tweens::Move(map, centred, kTravelSeconds))
        .Join(Tweens::Scale(map, kViewScale, kTravelSeconds))
        .Append(Tweens::Fade(*cloud, 0, kCloudSeconds).Linear())
        .Join(Tweens::Scale(*cloud, kCloudEndScale, kCloudSeconds).Linear())
        .AppendCallback([this] { cloud->SetActive(false); });
    // The ground appears after 0.9 seconds, while the cloud is still fading, which lasts from 0.6
    // to 1.1.
    Tweens::Delay(album, kTravelSeconds + kOpenDelay, [this, &album] {
        SetGroundShown(true);
        BlockInput(false);
        album.SetStateControllInAlbum(true);
    });
}

}  // namespace wk
