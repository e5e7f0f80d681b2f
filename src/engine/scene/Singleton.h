#pragma once

#include "engine/core/RunState.h"
#include "engine/scene/Node.h"

namespace wk {

/// The one `T` of the loaded scenes, reached from the moment it is built, inactive or not.
/// A second copy destroys its node when it wakes, so an override of `Awake` starts with `if (!Claim()) return;`
/// where a second copy can occur.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T* Find() { return static_cast<T*>(RunState<Slot>().instance.Get()); }
    static T& Instance() {
        if (T* instance = Find()) return *instance;
        detail::ThrowMissing(typeid(T));
    }

protected:
    Singleton() {
        if (!RunState<Slot>().instance) RunState<Slot>().instance = this;
    }

    void Awake() override { Claim(); }

    bool Claim() {
        Handle<Component>& instance = RunState<Slot>().instance;
        if (!instance) instance = this;
        if (instance.Get() != this) this->node().Destroy();
        return this->IsAlive();
    }

private:
    struct Slot {
        Handle<Component> instance;
    };
};

}  // namespace wk
