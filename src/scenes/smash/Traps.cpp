/*
 * Builds the stick, the saw and the zapper, hidden in the arena, and stores them in SmashManager.
 * They are floating bodies on the trap layer that collide with the ragdoll and the sides of the
 * arena, but not with coins or one another. The saw and the zapper are dragged by a grip, whereas
 * the stick has a separate finger body and a hinge. Stick and saw take their impact effects from
 * the pool passed in; the zapper has a beam instead.
 */
#include "battle/smash/SmashManager.h"
#include "battle/smash/traps/DragPointFingerRigibody2d.h"
#include "battle/smash/traps/GManControll.h"
#include "battle/smash/traps/ObjectCollision.h"
#include "battle/smash/traps/SawTrapControll.h"
#include "battle/smash/traps/SpriteTiledFocusTarget.h"
#include "battle/smash/traps/StickTrapControll.h"
#include "engine/physics/BodyDrag.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/kit/Kit.h"
#include "scenes/smash/SmashPieces.h"

namespace wk {
namespace {

// Shared by AddFloatingBody and MakeDraggable, so that BodyDrag is told the mass the body really
// has. A dragged trap with another mass needs both changed.
constexpr float kTrapMass = 12;

template <class Trap>
Trap& AddTrap(Node& arena) {
    Trap& trap = *ui::Hidden(&ui::Holder<Trap>(arena));
    trap.node().sorting = kSmashForeground;
    return trap;
}

/// Traps float, so that one stays where it is let go.
Rigidbody2D& AddFloatingBody(Node& node) {
    auto& body = node.Add<Rigidbody2D>();
    body.mass = kTrapMass;
    body.gravityScale = 0;
    body.linearDamping = 5;
    body.angularDamping = 3;
    body.isContinuous = true;
    return body;
}

Collider2D& AddCollider(Node& node, Shape2D shape, LayerMask collidesWith) {
    auto& collider = node.Add<Collider2D>(std::move(shape));
    collider.layer = SmashLayer::kTrap;
    collider.collidesWith = collidesWith;
    return collider;
}

// Gives a part its collider and an ObjectCollision, and tells the trap about that component, the
// effect pool and the damage. The component goes on the part, beside the collider: for the stick
// that is a child of the trap, for the saw the trap's own node.
Collider2D& Arm(TrapCollision& trap, Node& part, Shape2D shape, EffectPooling& impacts, int dameage) {
    Collider2D& collider = AddCollider(part, std::move(shape), SmashLayer::kArenaSides | SmashLayer::kRagdoll);
    trap.objectCollision = &part.Add<ObjectCollision>();
    trap.touchFXPooling = &impacts;
    trap.dameage = dameage;
    return collider;
}

// Adds a child grip that takes the touch on behalf of the trap. At 1.5 by 1.4 it is a little
// larger than the saw's collider, 1.24 across, and so easier to catch. Trap must have StartDrag
// and EndDrag, and its body must weigh kTrapMass.
template <class Trap>
void MakeDraggable(Trap& trap, SmashManager& smash) {
    Node& grip = *ui::Group(trap, "grip", {.size = {1.5f, 1.4f}});
    grip.Add<HitArea>();
    auto& drag = grip.Add<BodyDrag>();
    drag.carriedMass = kTrapMass;
    drag.reach = kArena;
    drag.onSelect.Add(&trap, &Trap::StartDrag);
    drag.onDeselect.Add(&trap, &Trap::EndDrag);
    smash.touchObjects.push_back(&grip);
}

StickTrapControll& BuildStick(Node& arena, EffectPooling& impacts) {
    constexpr Vec2 kSize{0.56f, 2.1f};
    auto& trap = AddTrap<StickTrapControll>(arena);
    Node& stick = *ui::Group(trap, "stick", {.size = kSize});
    stick.rotation = 62;
    // It keeps the finger from the monster behind it.
    stick.Add<HitArea>();
    ui::PopIn(ui::Sprite(stick, "picture", "smash/prop/stick"));

    auto& finger = ui::Holder<DragPointFingerRigibody2d>(trap);
    // Heavy rather than kinematic, so that it gives way when the monster is pinned against a wall.
    AddFloatingBody(finger.node()).mass = 30;
    finger.objectMainRB = &AddFloatingBody(stick);
    finger.objectMainCollider2D = &Arm(trap, stick, Shape2D::Box(stick.LocalRect()), impacts, 8);
    finger.hinge = &stick.Add<HingeJoint2D>();
    // Disabled here, so that the stick is not tied to the finger body from the start.
    finger.hinge->SetEnabled(false);
    // Takes half the stick's width off each side of the arena: 5.12 by 6.52 becomes 4.56 by 5.96,
    // so x runs from -2.28 to 2.28.
    finger.reach = Rect::Around(kArena.Centre(), kArena.Size() - Vec2{kSize.x, kSize.x});
    trap.dragPointFingerRigibody2D = &finger;
    return trap;
}

SawTrapControll& BuildSaw(Node& arena, SmashManager& smash, EffectPooling& impacts) {
    auto& saw = AddTrap<SawTrapControll>(arena);
    saw.rbSaw = &AddFloatingBody(saw.node());
    // Fast enough for the rim alone to pass the speed that hurts.
    saw.revSpeed = 1380;
    Collider2D& rim = Arm(saw, saw.node(), Shape2D::Circle(0.62f), impacts, 8);
    rim.bounciness = 0.5f;
    // With so little grip the spinning rim slides along a wall rather than climbing it.
    rim.friction = 0.05f;
    // The pictures hang on a node of their own, so that popping in scales them and leaves the body
    // and its collider at full size.
    Node& look = *ui::Group(saw, "look");
    ui::Sprite(look, "blade", "smash/prop/blade");
    ui::Sprite(look, "hub", "smash/prop/hub");
    ui::PopIn(look);
    MakeDraggable(saw, smash);
    return saw;
}

Node& AddFlare(Node& parent, float scale) {
    Node& flare = ui::Sprite(parent, "flare", "smash/prop/flare", {.scale = scale})->node();
    ui::Spin(flare, 0.7f);
    ui::Pulse(flare, 0.25f, 0.16f);
    return flare;
}

GManControll& BuildZapper(Node& arena, SmashManager& smash) {
    auto& zapper = AddTrap<GManControll>(arena);
    // Keeps the figure upright when it bumps into something.
    AddFloatingBody(zapper.node()).freezesRotation = true;
    AddCollider(zapper.node(), Shape2D::Box({{-0.78f, -0.5f}, {0.78f, 0.5f}}),
                SmashLayer::kArenaSides | SmashLayer::kRagdoll);
    zapper.dameage = 1;
    zapper.powerForceToCharacter = 700;
    zapper.contactFilter = SmashLayer::kArenaSides | SmashLayer::kRagdoll;

    auto& beam = ui::Holder<SpriteTiledFocusTarget>(zapper);
    zapper.skeletonAnimation = &zapper.node().AddChild("figure").Add<SkeletonAnimation>("zapper");
    zapper.pointStartLaser = &zapper.skeletonAnimation->node().AddChild("pointStartLaser", {-0.74f, -0.32f});
    zapper.pointStartLaser->rotation = 180;
    zapper.targetObject = &zapper.node().AddChild("targetObject");

    beam.spriteRenderer = &beam.node().Add<Sprite>("smash/prop/beam");
    // Exactly one picture high, so that the beam does not repeat across its thickness; the length
    // is left alone here.
    beam.spriteRenderer->tiledSize.y = beam.spriteRenderer->picture->bounds.Size().y / kPixelsPerUnit;
    beam.startPointObject = zapper.pointStartLaser;
    beam.targetPointObject = zapper.targetObject;
    // The beam and its two flares are listed together as the parts of one shot. Each flare is a
    // child of an end point and so follows it.
    zapper.laserRefObjects = {&beam.node(), &AddFlare(*zapper.pointStartLaser, 0.55f),
                              &AddFlare(*zapper.targetObject, 1)};
    MakeDraggable(zapper, smash);
    return zapper;
}

}  // namespace

void BuildTraps(Node& arena, SmashManager& smash, EffectPooling& impacts) {
    smash.stickTrapControll = &BuildStick(arena, impacts);
    smash.sawTrapControll = &BuildSaw(arena, smash, impacts);
    smash.gManControll = &BuildZapper(arena, smash);
}

}  // namespace wk
