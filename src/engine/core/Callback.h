#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace wk {

using Callback = std::function<void()>;

/// Calls `callback` when one is set.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// Clears a stored callback and then calls it, so that it may store its successor.
template <class... Parameters, class... Arguments>
void CallOnce(std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    Call(std::exchange(callback, nullptr), std::forward<Arguments>(arguments)...);
}

/// A callback with any number of listeners. A listener goes when its owner is destroyed.
template <class... Arguments>
class Event {
public:
    using Function = std::function<void(Arguments...)>;

    void Add(const Object* owner, Function function) {
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(function)}));
    }
    template <class Owner>
    void Add(Owner* owner, void (Owner::*method)(Arguments...)) {
        Add(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }
    /// Removes every listener of `owner`.
    void Remove(const Object* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener->owner.Get() == owner; });
    }
    void Clear() { listeners_.clear(); }

    /// Raised over a snapshot, so listeners may come and go meanwhile.
    void operator()(Arguments... arguments) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->owner.IsExpired(); });
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (!listener->owner.IsExpired()) listener->function(arguments...);
        }
    }

private:
    struct Listener {
        Handle<const Object> owner;
        Function function;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace wk
