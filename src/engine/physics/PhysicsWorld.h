#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"

namespace wk {

class Rigidbody2D;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// The engine's own view of the simulation. It owns every Box2D object and is made when first needed.
class PhysicsWorld : private b2ContactListener, private b2ContactFilter {
public:
    PhysicsWorld();

    b2World& Simulation() { return world_; }
    /// The static body at the origin that holds the colliders which have no body of their own.
    b2Body& Scenery() { return *scenery_; }

    void Add(Rigidbody2D& body) { bodies_.push_back(&body); }
    void Remove(Rigidbody2D& body) { std::erase(bodies_, &body); }

    /// Runs one fixed step and then delivers its contacts.
    void Step();
    /// Puts each node `fraction` of the way from its body's previous pose to the latest.
    void PlaceNodes(float fraction);

private:
    struct Contact {
        Handle<Collider2D> first;
        Handle<Collider2D> second;
        Vec2 relativeVelocity;
        Vec2 point;
    };

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void DeliverContacts();

    b2World world_;
    b2Body* scenery_;
    /// In the order of activation, which puts a parent before its children.
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Contact> begun_;
};

}  // namespace wk
