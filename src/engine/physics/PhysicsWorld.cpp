/*
 * Advances Box2D by fixed steps and carries the results back to nodes and listeners. `Step` lets
 * the bodies take up moved nodes and goals, runs the substeps, lets the bodies finish, and then
 * reports the contacts that `BeginContact` gathered in `begun_`. They wait there because Box2D's
 * world is locked while it steps, and listeners may destroy things. `PlaceNodes` is apart from
 * this, so that nodes can be put between two steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/RunState.h"
#include "engine/physics/Rigidbody2D.h"

namespace wk {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
// Several short steps keep a chain of joints together when a finger whips it about.
constexpr int kSubsteps = 4;
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 6;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

struct NearestHit : b2RayCastCallback {
    LayerMask layers = kAllLayers;
    std::optional<RaycastHit2D> hit;

    // Fixtures are not reported in order of distance. Returning -1 passes over one, while
    // returning `fraction` cuts the ray off at this hit, so a later report can only be nearer and
    // the last one stored is the nearest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        constexpr float kSkip = -1;
        if (fixture->IsSensor() || !(ColliderOf(fixture)->layer & layers)) return kSkip;
        hit = {ColliderOf(fixture), FromBox2D(point)};
        return fraction;
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(ToBox2D(kGravity)) {
    const b2BodyDef atOrigin;
    scenery_ = world_.CreateBody(&atOrigin);
    // A force has to act through all the substeps, so `Step` clears the forces itself after the
    // last one.
    world_.SetAutoClearForces(false);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
}

void PhysicsWorld::Step() {
    if (bodies_.empty()) return;
    for (Rigidbody2D* body : bodies_) body->BeginStep();
    for (int i = 0; i < kSubsteps; ++i) {
        world_.Step(Time::kFixedStep / kSubsteps, kVelocityIterations, kPositionIterations);
    }
    world_.ClearForces();
    for (Rigidbody2D* body : bodies_) body->EndStep();
    DeliverContacts();
}

void PhysicsWorld::PlaceNodes(float fraction) {
    // All are checked first, because placing a parent drags its children's nodes along.
    for (Rigidbody2D* body : bodies_) body->FollowMovedNode();
    for (Rigidbody2D* body : bodies_) body->PlaceNode(fraction);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* first = contact->GetFixtureA();
    b2Fixture* second = contact->GetFixtureB();
    if (first->IsSensor() || second->IsSensor()) return;
    // A pair that rattles within one step has met once.
    const auto isSamePair = [&](const Contact& begun) {
        return begun.first == ColliderOf(first) && begun.second == ColliderOf(second);
    };
    if (std::ranges::any_of(begun_, isSamePair)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Solid fixtures begin contact with at least one manifold point, so the first is there to
    // read.
    const b2Vec2 point = manifold.points[0];
    // Second against first: if the first moves right at 3 and the second rests, this is 3 to the
    // left. `DeliverContacts` turns the sign for the second collider.
    const b2Vec2 velocity = second->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            first->GetBody()->GetLinearVelocityFromWorldPoint(point);
    begun_.push_back({ColliderOf(first), ColliderOf(second), FromBox2D(velocity), FromBox2D(point)});
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return ColliderOf(first)->CollidesWith(*ColliderOf(second));
}

void PhysicsWorld::DeliverContacts() {
    for (const Contact& contact : std::exchange(begun_, {})) {
        // A listener may switch off or destroy either side.
        const auto areLive = [&contact] {
            return contact.first && contact.second && contact.first->IsLive() && contact.second->IsLive();
        };
        if (areLive()) contact.first->onCollisionEnter({contact.second, contact.relativeVelocity, contact.point});
        if (areLive()) contact.second->onCollisionEnter({contact.first, -contact.relativeVelocity, contact.point});
    }
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vec2 from, Vec2 to, LayerMask layers) {
    NearestHit nearest;
    nearest.layers = layers;
    // Box2D needs a ray of some length, so equal ends count as no hit.
    if (from != to) RunState<PhysicsWorld>().Simulation().RayCast(&nearest, ToBox2D(from), ToBox2D(to));
    return nearest.hit;
}

}  // namespace wk
