#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class Sprite;

/// A creature that runs up its lane until it is struck or gets through.
class MouseBase : public Component {
public:
    static constexpr char kFinishTag[] = "Finish";

    int score = 1;
    /// World units a second.
    float speed = 1;
    Node* liveObject = nullptr;
    Sprite* dieSR = nullptr;
    /// May be missing.
    Node* shadowSR = nullptr;
    Node* boxCollider = nullptr;
    /// The tagged areas that it can run into.
    std::vector<Node*> triggers;

    bool isLive = true;
    /// The lane it set out on, from 1.
    int numberLine = 1;

    virtual void Spawn(Vec2 pointSpawn, int lane);
    /// Takes it off the field at once.
    void Release();
    void Die();

protected:
    void Start() override;
    void Update() override;
    /// Called in every frame in which it overlaps a trigger.
    virtual void OnTrigger(const Node& trigger);

private:
    void SetLive(bool isAlive);
    Routine FadeAway();
};

/// Normal and fast creatures differ only in their values.
class MouseNormal : public MouseBase {};

class MouseBasePooling : public GenericObjectPool<MouseBase> {
public:
    MouseBase& Spawn(Vec2 position, int numberLine);
};

}  // namespace wk
