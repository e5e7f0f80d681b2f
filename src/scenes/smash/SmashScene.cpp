/*
 * Builds the smash arena under one hidden node and stores its parts in SmashManager. BuildSmash
 * first makes the walls, floors, coin pool and tutorial points, then one pool of impact effects
 * that the ragdoll and the traps share. The screen with the health bar has to be built before the
 * ragdoll, because BuildRagdoll takes the health object it returns. Layer masks decide what meets
 * what: coins fall through the mat that carries the ragdoll and land on a lower floor.
 */
#include "scenes/smash/SmashScene.h"

#include "battle/smash/GoldDropInSmashController.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/EffectPooling.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/smash/SmashPieces.h"

namespace wk {
namespace {

/// So thick that nothing is ever squeezed through.
constexpr float kWallThickness = 20;
/// Coins roll on a floor of their own, at the front edge of the mat.
constexpr float kCoinFloor = -3.32f;

/// On a wide screen the camera steps back instead of the arena shrinking, so that its physics are the same everywhere.
class ArenaCamera : public Component {
protected:
    void OnEnable() override {
        // Kept so that OnDisable can put back the size found here. The division widens the view
        // when Scaler() is below 1: a size of 5 with a scaler of 0.8 becomes 6.25.
        sizeBefore_ = Camera::Main().orthographicSize;
        SetSize(sizeBefore_ / Scaler());
    }
    void OnDisable() override { SetSize(sizeBefore_); }

private:
    static void SetSize(float size) {
        Camera::Main().orthographicSize = size;
        // Brings the canvases up to date in the same call, so that they are not left laid out for
        // the old camera size.
        Canvas::ForceUpdateCanvases();
    }

    float sizeBefore_ = 0;
};

Collider2D& AddSide(Node& arena, const Rect& box, const char* tag, LayerMask layer) {
    Node& side = arena.AddChild("side");
    side.tag = tag;
    auto& collider = side.Add<Collider2D>(Shape2D::Box(box));
    collider.layer = layer;
    return collider;
}

void BuildSides(Node& arena) {
    // Runs from -20 to 20 on both axes. The left wall therefore spans x from -20 to -2.56, which
    // makes it 17.44 units thick, and the sides overlap at the corners, leaving no gap there.
    const Rect outer = Rect::Around({}, {2 * kWallThickness, 2 * kWallThickness});
    AddSide(arena, {outer.min, {kArena.min.x, outer.max.y}}, kBoxTag, SmashLayer::kWall);
    AddSide(arena, {{kArena.max.x, outer.min.y}, outer.max}, kBoxTag, SmashLayer::kWall);
    AddSide(arena, {{outer.min.x, kArena.max.y}, outer.max}, kBoxTag, SmashLayer::kWall);

    Collider2D& floor = AddSide(arena, {outer.min, {outer.max.x, kArena.min.y}}, kGroundTag, SmashLayer::kGround);
    // Coins are left out of this mask, so they drop past the mat at y -2.72 to their own floor,
    // 0.6 lower.
    floor.collidesWith = SmashLayer::kRagdoll | SmashLayer::kTrap;
    AddSide(arena, {outer.min, {outer.max.x, kCoinFloor}}, "", SmashLayer::kCoin).collidesWith = SmashLayer::kCoin;
}

GoldDropInSmash& BuildCoin(Node& parent) {
    auto& coin = ui::Holder<GoldDropInSmash>(parent);
    coin.node().sorting = kSmashForeground;
    coin.rigidbody2D = &coin.node().Add<Rigidbody2D>();
    coin.rigidbody2D->freezesRotation = true;
    coin.circleCollider2D = &coin.node().Add<Collider2D>(Shape2D::Circle(1));
    coin.circleCollider2D->bounciness = 0.45f;
    coin.circleCollider2D->layer = SmashLayer::kCoin;
    // kCoin is here for the sake of the coin floor, which lies on that layer; the group set below
    // is what keeps coins from hitting one another.
    coin.circleCollider2D->collidesWith = SmashLayer::kWall | SmashLayer::kCoin;
    // Coins pass through each other.
    coin.circleCollider2D->SetGroup(&parent);
    ui::Sprite(coin, "picture", "ui/icon/coin", {.scale = 2.2f});
    return coin;
}

GoldDropInSmashController& BuildCoins(Node& arena) {
    auto& coins = ui::Holder<GoldDropInSmashController>(arena);
    coins.goldDropPooling = &coins.node().Add<GoldDropInSmashPooling>();
    coins.goldDropPooling->prefab = BuildCoin;
    coins.powerForceUltimate = 260;
    return coins;
}

EffectPooling& BuildImpacts(Node& arena) {
    auto& impacts = ui::Holder<EffectPooling>(arena);
    impacts.node().sorting = Sorting{SortingLayer::Foreground, 1};
    impacts.prefab = [](Node& parent) -> ParticleSystem& {
        const Emitter flash{.pictures = {"smash/prop/pow"},
                            .burst = 1,
                            .life = {0.22f},
                            .size = {150, 190},
                            .endScale = 1.6f,
                            .spin = {-90, 90}};
        Emitter stars = ui::StarBurst();
        stars.pictures = {"smash/prop/star"};
        stars.colors = {kWhite};
        stars.burst = 6;
        return *ui::Effect(parent, "impact", {flash, stars});
    };
    return impacts;
}

}  // namespace

void BuildSmash(const GameScene& scene) {
    auto& smash = ui::Holder<SmashManager>(scene.managers);
    scene.game.smashManager = &smash;

    // Hidden before ArenaCamera is added, so that the camera steps back when the arena is shown
    // and not while it is being built.
    Node& arena = *ui::Hidden(ui::Group(scene.world, "smashEnviromentsObject"));
    smash.smashEnviromentsObject = &arena;
    arena.Add<ArenaCamera>();
    ui::Sprite(arena, "castle", "smash/arena")->node().sorting = Sorting{SortingLayer::Background};
    BuildSides(arena);
    smash.goldDropInSmashController = &BuildCoins(arena);
    for (const Vec2 point : {Vec2{-1.4f, 0.6f}, Vec2{0, 2.2f}, Vec2{2, 0.8f}}) {
        smash.pointsDraggingTutorial.push_back(&arena.AddChild("tutorialPoint", point));
    }

    EffectPooling& impacts = BuildImpacts(arena);
    BuildRagdoll(arena, smash, impacts, BuildSmashHud(scene, smash));
    BuildTraps(arena, smash, impacts);
    BuildParade(arena, smash);
    BuildSmashPopups(scene, smash);
}

}  // namespace wk
