#include "dressup/album/SetPositionPlaceMonsterInAlbum.h"

#include <array>

#include "dressup/album/AlbumManager.h"
#include "dressup/album/SellMonsterPopup.h"
#include "dressup/album/StageInLandAlbum.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

constexpr std::array<Vec2, 8> kSearchDirections{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// How far the ray runs before it enters the box, if it does within `reach`.
std::optional<float> DistanceToBox(Vec2 from, Vec2 direction, float reach, const Rect& box) {
    float enters = 0;
    float leaves = reach;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float low = box.min.*axis - from.*axis;
        const float high = box.max.*axis - from.*axis;
        const float step = direction.*axis;
        if (step == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        enters = std::max(enters, std::min(low / step, high / step));
        leaves = std::min(leaves, std::max(low / step, high / step));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

AlbumManager& Album() { return *Game().albumManager; }

}  // namespace

Vec2 PushOutOf(const Rect& box, Vec2 point, float margin) {
    const std::array<Vec2, 4> exits{{{box.min.x - margin, point.y},
                                     {box.max.x + margin, point.y},
                                     {point.x, box.max.y + margin},
                                     {point.x, box.min.y - margin}}};
    return *std::ranges::min_element(exits, {}, [point](Vec2 exit) { return Distance(exit, point); });
}

Vec2 PullOntoGround(const std::vector<Rect>& grounds, Vec2 point, float distance) {
    // A ray that starts on ground meets it at once.
    for (const Vec2 search : kSearchDirections) {
        const Vec2 direction = Normalized(search);
        std::optional<float> nearest;
        for (const Rect& ground : grounds) {
            if (const auto hit = DistanceToBox(point, direction, nearest.value_or(distance), ground)) nearest = hit;
        }
        if (nearest) return point + direction * *nearest;
    }
    return point;
}

void SetPositionPlaceMonsterInAlbum::OnDrop() {
    if (colliderMonster->WorldRect().Overlaps(bin->WorldRect())) {
        OfferForSale();
        return;
    }
    LeaveLockedStage();
    FindGround();
    Album().OnDisSelectMonster();
}

void SetPositionPlaceMonsterInAlbum::OfferForSale() {
    CharacterManager& view = *node().Get<CharacterManager>();
    node().SetActive(false);
    Album().destroyMonsterEffect->Play();
    Game().sellMonsterPopup->ShowCallback(view.monsterData, [&view](bool isSold) {
        if (isSold) {
            Album().RemoveCharacterInAlbum(view);
        } else {
            view.node().SetActive(true);
            Album().BackPositionMonsterDragWhenNotRemove();
        }
        Album().OnDisSelectMonster();
    });
}

void SetPositionPlaceMonsterInAlbum::LeaveLockedStage() {
    const StageInLandAlbum* stage = LockedStageUnder(*colliderDetectPlaceMonster);
    if (!stage) return;
    node().SetWorldPosition(PushOutOf(stage->boxStageLock->WorldRect(), node().WorldPosition(), offsetMoveOutSide));
    ShowMessage(Translate("NeedToUnlockTheStage"));
}

void SetPositionPlaceMonsterInAlbum::FindGround() {
    std::vector<Rect> open;
    for (const Node* ground : grounds) {
        if (ground->IsActive()) open.push_back(ground->WorldRect());
    }
    node().SetWorldPosition(PullOntoGround(open, node().WorldPosition(), distance));
}

}  // namespace wk
