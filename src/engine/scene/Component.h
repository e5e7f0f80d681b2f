#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace wk {

class Node;

/// Behaviour attached to a node. Its public fields are filled by the scene before it wakes.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, awake and on a node that is shown.
    bool IsLive() const { return isLive_; }

    /// Runs to its first wait at once. It stops when the node is deactivated, and never starts on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls on game time, also while the node is inactive. The name serves `CancelInvoke`.
    void Invoke(std::string_view name, float delay, Callback callback);
    void InvokeRepeating(std::string_view name, float delay, float period, Callback callback);
    void CancelInvoke(std::string_view name);

protected:
    /// When the node is shown for the first time.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first update.
    virtual void Start() {}
    // The defaults of these three tell the app not to call again, so an override must not call them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken. Not called when the app ends.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

private:
    friend class Node;
    friend class World;

    void Refresh();

    Node* node_ = nullptr;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isLive_ = false;
    bool isStarted_ = false;
    bool isListed_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool hasFixedUpdate_ = true;
};

}  // namespace wk
