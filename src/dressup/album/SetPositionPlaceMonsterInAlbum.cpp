/*
 * Settles where a released monster stands. The bin is tested first; otherwise the monster is moved
 * out of a locked stage and then pulled onto open ground. That order matters, because the way out
 * may end off the ground. The album's drag is ended last on each path, since that is when the
 * position is recorded.
 */
#include "dressup/album/SetPositionPlaceMonsterInAlbum.h"

#include <algorithm>
#include <array>

#include "dressup/album/AlbumManager.h"
#include "dressup/album/SellMonsterPopup.h"
#include "dressup/album/StageInLandAlbum.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

// The order is a priority: the first direction that meets ground wins, even if a later one would
// meet it sooner.
constexpr std::array<Vec2, 8> kSearchDirections{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// How far the ray runs before it enters the box, if it does within `reach`.
std::optional<float> DistanceToBox(Vec2 from, Vec2 direction, float reach, const Rect& box) {
    // The stretch of the ray inside the box on both axes, narrowed axis by axis. From (0, 0)
    // towards (1, 0) with reach 5, a box spanning x 2 to 4 and y -1 to 1 gives 2 to 4, so the
    // answer is 2. With reach 1 the stretch ends before it begins, and there is no hit.
    float enters = 0;
    float leaves = reach;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float low = box.min.*axis - from.*axis;
        const float high = box.max.*axis - from.*axis;
        const float step = direction.*axis;
        if (step == 0) {
            // A ray that does not move along this axis either stays within the box's range or
            // misses it; dividing by step is not possible here.
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // A negative step meets the high edge first, hence the min and max.
        enters = std::max(enters, std::min(low / step, high / step));
        leaves = std::min(leaves, std::max(low / step, high / step));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

AlbumManager& Album() { return *Game().albumManager; }

}  // namespace

std::array<Vec2, 4> WaysOutOf(const Rect& box, const Rect& shown, float margin) {
    // For a box from x 0 to 10, a monster shown from 7 to 9 and a margin of 1, left is 0 - 1 - 9 =
    // -10 and right is 10 + 1 - 7 = 4, which puts its left edge at 11.
    std::array<Vec2, 4> ways{{{box.min.x - margin - shown.max.x, 0},
                              {box.max.x + margin - shown.min.x, 0},
                              {0, box.max.y + margin - shown.min.y},
                              {0, box.min.y - margin - shown.max.y}}};
    std::ranges::stable_sort(ways, {}, [](Vec2 way) { return Length(way); });
    return ways;
}

Vec2 PullOntoGround(const std::vector<Rect>& grounds, Vec2 point, float distance) {
    // A ray that starts on ground meets it at once.
    for (const Vec2 search : kSearchDirections) {
        const Vec2 direction = Normalized(search);
        std::optional<float> nearest;
        for (const Rect& ground : grounds) {
            // The best hit so far becomes the reach, so a farther ground cannot replace it.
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
            // The monster goes back to its start before the drag is ended, or its place over the
            // bin would be recorded.
            view.node().SetActive(true);
            Album().BackPositionMonsterDragWhenNotRemove();
        }
        Album().OnDisSelectMonster();
    });
}

void SetPositionPlaceMonsterInAlbum::LeaveLockedStage() {
    const StageInLandAlbum* stage = LockedStageUnder(*colliderDetectPlaceMonster);
    if (!stage) return;
    // A way out that ends off the ground would be pulled back towards the stage, and one into another locked stage
    // would stand on that: a way that ends on ground and clear of them all goes first.
    const Vec2 at = node().WorldPosition();
    const Rect shown = appearance->WorldRect();
    const auto ways = WaysOutOf(stage->boxStageLock->WorldRect(), shown, offsetMoveOutSide);
    const std::vector<Rect> open = OpenGrounds();
    const auto isFree = [&](Vec2 way) {
        const bool isOnGround =
            std::ranges::any_of(open, [&](const Rect& ground) { return ground.Contains(at + way); });
        return isOnGround && !LockedStageUnder(Rect{shown.min + way, shown.max + way});
    };
    const auto free = std::ranges::find_if(ways, isFree);
    // When no way is free the shortest is taken, and FindGround then does what it can from there.
    node().SetWorldPosition(at + (free != ways.end() ? *free : ways.front()));
    ShowMessage(Translate("NeedToUnlockTheStage"));
}

std::vector<Rect> SetPositionPlaceMonsterInAlbum::OpenGrounds() const {
    std::vector<Rect> open;
    for (const Node* ground : grounds) {
        // With no ground open the list is empty, and PullOntoGround leaves the point where it is.
        if (ground->IsActive()) open.push_back(ground->WorldRect());
    }
    return open;
}

void SetPositionPlaceMonsterInAlbum::FindGround() {
    node().SetWorldPosition(PullOntoGround(OpenGrounds(), node().WorldPosition(), distance));
}

}  // namespace wk
