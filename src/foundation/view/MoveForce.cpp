/*
 * Gives a body a random push whenever it is enabled and a new one at each collision.
 * `inDirection_` carries the heading from one push to the next.
 */
#include "foundation/view/MoveForce.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace wk {

namespace {

constexpr float kSmallestScale = 0.4f;
constexpr int kFullTurn = 360;

}  // namespace

void MoveForce::Awake() {
    if (!rigidbody2D) rigidbody2D = node().Get<Rigidbody2D>();
    node().Get<Collider2D>()->onCollisionEnter.Add(this, [this](const Collision2D& collision) {
        // The normal runs from the contact to the body's centre: a heading of (1, 0) that hits
        // something on the right becomes (-1, 0).
        inDirection_ = Reflect(inDirection_, Normalized(node().WorldPosition() - collision.point));
        rigidbody2D->AddForce(inDirection_ * speed);
    });
}

void MoveForce::OnEnable() {
    node().SetScale(Random::Range(kSmallestScale, 1.0f));
    node().rotation = static_cast<float>(Random::Range(-kFullTurn, kFullTurn));
    // The length is left as drawn, so the strength of the push varies too.
    inDirection_ = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    rigidbody2D->AddForce(inDirection_ * speed);
}

}  // namespace wk
