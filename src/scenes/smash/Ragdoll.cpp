/*
 * Builds a monster that physics can throw about: a heavy main body with lighter limbs hinged to
 * it, each limb driving one bone of the drawn skeleton. A finger's drag on a grip moves a body,
 * the hinges pull the others along, and the bone drivers carry the result into the picture.
 * RagdollBuilder makes the view first, because limbs take their places from its bones. BuildLooks
 * comes after it, since the dirt, wounds and bumps follow the bones of that view.
 */
#include "battle/smash/GoldDropInSmash.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/ragdoll/Balance.h"
#include "battle/smash/ragdoll/BoneStateWithSkin.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "battle/smash/ragdoll/IgnoreCollisions.h"
#include "dressup/monster/CharacterManager.h"
#include "dressup/monster/PartSprite.h"
#include "engine/physics/BodyDrag.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/skeleton/BoneDriver.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/kit/Kit.h"
#include "scenes/smash/SmashPieces.h"

namespace wk {
namespace {

constexpr float kViewScale = 0.45f;
/// From the ragdoll's centre down to its soles, and up to its crown.
constexpr float kHalfHeight = MonsterView::kHeight * kViewScale / 2;
constexpr float kMainMass = 18;
constexpr float kLimbMass = 3;
// Nine limbs hang on the main body: the neck, two parts for each arm and two for each leg. That
// makes 18 + 27 = 45. The sleeves are left out, as they start hidden beside the ordinary arms.
constexpr float kWholeMass = kMainMass + 9 * kLimbMass;

/// A body that drives one bone. Its measures are world units about that bone.
struct Limb {
    // Also names the limb's node, and must exist in the skeleton, since the limb's place is read
    // from it.
    std::string bone;
    Shape2D shape;
    /// Where a finger gets hold of it.
    Rect grip;
    HingeJoint2D::Limits limits;
    // The balancing torque of a braced limb; AddBalance derives the limp one from it.
    float bracedTorque = 0;
    float gravityScale = 1;
};

/// Only impacts of the main collider hurt, so it spans the whole figure; its flat bottom is what the monster stands on.
Shape2D MainShape() {
    Shape2D shape;
    // Corners of the right side from the soles up; each is added with its mirror image, which
    // gives eight points.
    for (const Vec2 corner :
         {Vec2{0.36f, -kHalfHeight}, Vec2{0.56f, -0.6f}, Vec2{0.62f, 0.9f}, Vec2{0.26f, kHalfHeight}}) {
        shape.points.push_back(corner);
        shape.points.push_back({-corner.x, corner.y});
    }
    return shape;
}

/// Lies on the floor below the ragdoll and shrinks as that rises.
class FloorShadow : public Component {
public:
    explicit FloorShadow(const Node& caster) : caster_(caster) {}

protected:
    void LateUpdate() override {
        // The height is measured from where the ragdoll's centre lies when it stands, so a
        // standing monster has a shadow of 0.9. Half the arena's height further up it is 0.65, and
        // from a full height on it stays at 0.4.
        const Vec2 caster = caster_.WorldPosition();
        node().position = {caster.x, kArena.min.y};
        node().SetScale(Lerp(0.9f, 0.4f, Clamp01((caster.y - kArena.min.y - kHalfHeight) / kArena.Size().y)));
        node().alpha = Smash().isDead ? 0 : 1;
    }

private:
    const Node& caster_;
};

// Meant for one use: the constructor already adds the ragdoll's node to the arena, and Build fills
// it. Finished parts are stored on the manager along the way.
class RagdollBuilder {
public:
    RagdollBuilder(Node& arena, SmashManager& smash)
        : smash_(smash), ragdoll_(ui::Holder<CharacterRagdoll>(arena)), limbs_(ragdoll_.node().AddChild("limbs")) {}

    CharacterRagdoll& Build() {
        Node& root = ragdoll_.node();
        root.Add<IgnoreCollisions>();
        // Has to come before any limb: Skeleton() reads through this pointer.
        smash_.characterManager = &BuildMonsterView(root);
        smash_.characterManager->node().SetScale(kViewScale);
        // Puts the drawn feet level with the flat bottom of the main collider, half the figure's
        // height below the root.
        smash_.characterManager->node().position.y = -kHalfHeight - MonsterView::kFeet * kViewScale;
        Skeleton().SetAnimation("Breathe", true);

        Rigidbody2D& main = AddBody(root, kMainMass, MainShape(), Rect::Around({0, -0.3f}, {0.9f, 1.2f}));
        main.angularDamping = 0.6f;
        // AddBody has just put this collider on the root. The trap layer is added here alone,
        // after the default that all bodies share.
        ragdoll_.collider2DMain = root.Get<Collider2D>();
        // Traps meet only this one: a limb pinned between a trap and a wall would be pulled out of its socket.
        ragdoll_.collider2DMain->collidesWith |= SmashLayer::kTrap;
        ragdoll_.collider2DMain->bounciness = 0.42f;
        AddBalance(root, 7, 900);

        AddLimb(limbs_, main,
                {"neck", Shape2D::Circle(0.46f, {0, 0.5f}), Rect::Around({0, 0.56f}, {1.4f, 1.2f}), {-24, 24}, 160});
        for (const float side : {-1.0f, 1.0f}) AddLeg(main, side);
        // Two sets of arms are built on the same bones: these, and the sleeves, which start
        // hidden. They differ in gravity: 1 pulls the arms down, -0.4 lets the sleeves drift
        // upwards.
        Node& arms = limbs_.AddChild("arms");
        ragdoll_.armsAll = {&arms};
        // A ghost's sleeves weigh less than nothing.
        Node& sleeves = *ui::Hidden(&limbs_.AddChild("Ghost_Arms"));
        sleeves.Add<BoneStateWithSkin>();
        for (const float side : {-1.0f, 1.0f}) {
            AddArm(arms, main, side, 1);
            AddArm(sleeves, main, side, -0.4f);
        }
        return ragdoll_;
    }

private:
    SkeletonAnimation& Skeleton() const { return *smash_.characterManager->bodySA; }

    static std::string Sided(const std::string& bone, float side) { return bone + (side < 0 ? "L" : "R"); }
    /// Limits given for the right side, for either.
    static HingeJoint2D::Limits Sided(float min, float max, float side) {
        // Mirroring swaps the ends as well as the signs: an arm's 14 to 150 on the right becomes
        // -150 to -14 on the left, so min stays below max.
        return side < 0 ? HingeJoint2D::Limits{-max, -min} : HingeJoint2D::Limits{min, max};
    }
    // The bone's origin is the top of the box, where the hinge sits, and the limb reaches down
    // from it.
    static Shape2D Hanging(float length) { return Shape2D::Box({{-0.09f, -length}, {0.09f, 0}}); }
    // Wider than the collider, 0.44 against 0.18, so that a thin limb is easy to catch.
    static Rect GripOf(float length) { return {{-0.22f, -length}, {0.22f, 0}}; }

    // The forearm hinges on the arm and not on the main body, so the arm has to be made first. Its
    // grip is 0.62 long, past the 0.44 of its collider.
    void AddArm(Node& parent, Rigidbody2D& main, float side, float gravityScale) {
        Rigidbody2D& arm = AddLimb(
            parent, main, {Sided("arm", side), Hanging(0.3f), GripOf(0.3f), Sided(14, 150, side), 45, gravityScale});
        AddLimb(parent, arm,
                {Sided("forearm", side), Hanging(0.44f), GripOf(0.62f), Sided(-90, 90, side), 20, gravityScale});
    }

    // The shins end above the soles, or they would fight the main collider for the floor.
    void AddLeg(Rigidbody2D& main, float side) {
        Rigidbody2D& thigh =
            AddLimb(limbs_, main, {Sided("thigh", side), Hanging(0.25f), GripOf(0.25f), Sided(-25, 80, side), 60});
        AddLimb(limbs_, thigh, {Sided("shin", side), Hanging(0.3f), GripOf(0.5f), Sided(-70, 25, side), 30});
    }

    // Places a node on the bone, gives it a body, and hinges that to `carrier`, which must already
    // stand in its own place. The order matters: the hinge's anchor and the resting angle are both
    // taken from the pose set at the top.
    Rigidbody2D& AddLimb(Node& parent, Rigidbody2D& carrier, const Limb& limb) {
        const Affine rest = Skeleton().BoneToWorld(limb.bone);
        Node& node = parent.AddChild(limb.bone + "Limb");
        node.SetWorldPosition(rest.origin);
        node.SetWorldRotation(AngleOf(rest.x));
        Rigidbody2D& body = AddBody(node, kLimbMass, limb.shape, limb.grip);
        body.gravityScale = limb.gravityScale;
        body.angularDamping = 2;

        auto& hinge = node.Add<HingeJoint2D>();
        hinge.connectedBody = &carrier;
        // The bone's origin as the carrier sees it, so the joint starts closed and does not snap
        // together on the first step.
        hinge.connectedAnchor = carrier.node().WorldToLocal(rest.origin);
        hinge.limits = limb.limits;
        AddBalance(node, 14, limb.bracedTorque);
        // From here on the body's motion shows in the drawing, as this ties it to the bone.
        node.Add<BoneDriver>(Skeleton(), limb.bone);
        return body;
    }

    // Shared by the main body and the limbs. Each body also gets a child node as its grip, so the
    // area a finger can catch is independent of the collider's shape.
    Rigidbody2D& AddBody(Node& node, float mass, Shape2D shape, const Rect& grip) {
        node.tag = kRagdollTag;
        auto& body = node.Add<Rigidbody2D>();
        body.mass = mass;
        // Continuous collision keeps a hard-thrown body from skipping through a wall between two
        // steps.
        body.isContinuous = true;
        auto& collider = node.Add<Collider2D>(std::move(shape));
        collider.layer = SmashLayer::kRagdoll;
        // The arena's sides alone, so the ragdoll's own parts are not in the mask and can overlap
        // at the joints.
        collider.collidesWith = SmashLayer::kArenaSides;

        Node& hold = *ui::Group(node, "grip", {grip.Centre(), grip.Size()});
        hold.Add<HitArea>();
        auto& drag = hold.Add<BodyDrag>();
        // The whole figure's 45, whichever part is held, because the rest hangs on it.
        drag.carriedMass = kWholeMass;
        drag.reach = kArena;
        smash_.touchObjects.push_back(&hold);
        return body;
    }

    // Takes the node's present angle as the one to return to, so call it once the node is turned
    // into place. Limp torque is a twentieth of the braced: 900 gives 45, and the neck's 160 gives
    // 8.
    static void AddBalance(Node& node, float force, float bracedTorque) {
        constexpr float kLimpShare = 0.05f;
        auto& balance = node.Add<Balance>();
        balance.restingAngle = node.WorldRotation();
        balance.force = force;
        balance.bracedTorque = bracedTorque;
        balance.limpTorque = bracedTorque * kLimpShare;
    }

    // The order of these members counts: `limbs_` is made from `ragdoll_`, and members are
    // initialised as declared.
    SmashManager& smash_;
    CharacterRagdoll& ragdoll_;
    Node& limbs_;
};

// Comes back hidden, with its pop-in already attached.
Node* AddBump(Node& head, std::string_view picture, Vec2 at, float rotation) {
    Node& bump = ui::Sprite(head, "bump", picture, {.at = at, .rotation = rotation})->node();
    ui::PopIn(bump);
    return ui::Hidden(&bump);
}

// Needs `characterManager`, which RagdollBuilder sets. The marks go on followers of the torso and
// head bones, so they move with the ragdoll.
void BuildLooks(SmashManager& smash) {
    const CharacterManager& view = *smash.characterManager;
    Node& torso = view.bodySA->AddFollower("torso");
    // First among its siblings, which keeps the torso's marks beneath what is drawn after them.
    torso.SetSiblingIndex(0);
    // Small enough for the slimmest body, which saves a mask.
    Sprite* marks = ui::Sprite(torso, "marks", "", {.at = {0, 0.25f}, .scale = 0.75f});
    smash.materialChangeStates = {
        {marks, nullptr, Pictures::Get("smash/hurt/body_dirty"), Pictures::Get("smash/hurt/body_hurt")}};

    Node& head = view.bodySA->AddFollower("head");
    smash.dirtyHeadObject = ui::Sprite(head, "dirtyHeadObject", "smash/hurt/head_dirty");
    smash.bloodHeadObject = ui::Sprite(head, "bloodHeadObject", "smash/hurt/head_hurt");
    // Masked by the four pictures that make up the head, so dirt and blood stay within its outline
    // whatever the monster wears.
    for (Sprite* overlay : {smash.dirtyHeadObject, smash.bloodHeadObject}) {
        overlay->masks = {view.faceSR, view.eyeSR, view.mouthSR, view.accSR};
    }
    smash.uDauObjects = {AddBump(head, "smash/hurt/bump", {0.55f, 0.95f}, -24),
                         AddBump(head, "smash/hurt/bump_plastered", {-0.3f, 1.02f}, 14)};
}

}  // namespace

void BuildRagdoll(Node& arena, SmashManager& smash, EffectPooling& impacts, HealthProcesing& health) {
    // Added before the ragdoll, to lie behind it. Its FloorShadow has to wait until the ragdoll
    // exists, as it keeps a reference to that node.
    Node& shadow = ui::Sprite(arena, "shadow", "smash/prop/shadow")->node();
    CharacterRagdoll& ragdoll = RagdollBuilder(arena, smash).Build();
    smash.characterRagdoll = &ragdoll;
    shadow.Add<FloorShadow>(ragdoll.node());
    ragdoll.node().sorting = Sorting{SortingLayer::World, OrderOnFloor(kArena.min.y)};
    BuildLooks(smash);

    ragdoll.healthProcesing = &health;
    ragdoll.dameage = 10;
    ragdoll.powerForceUltimate = 28000;
    ragdoll.groundLayer = SmashLayer::kGround;
    ragdoll.touchFXPooling = &impacts;
    ragdoll.smokeFX = ui::Effect(ragdoll, "smokeFX", {ui::Puff()});
    // The same puff as the smoke, but cream and thrown over the upper half circle, from 0 to 180
    // degrees.
    Emitter dust = ui::Puff();
    dust.direction = {0, 180};
    dust.colors = {ui::kCream};
    // A child of the arena, unlike the smoke, so the dust is not carried along as the ragdoll
    // moves.
    ragdoll.dustFX = ui::Effect(arena, "dustFX", {dust});
    ragdoll.dustFX->node().sorting = kSmashForeground;
}

}  // namespace wk
