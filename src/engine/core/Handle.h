#pragma once

#include <concepts>
#include <memory>

namespace wk {

/// Base of everything that may die before those who refer to it: nodes and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    /// Unique within the run.
    int InstanceId() const { return instanceId_; }
    /// False from the moment of destruction; the memory itself lasts until the end of the frame.
    bool IsAlive() const { return *alive_; }

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int instanceId_;
};

/// A pointer that reads as null once its target has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    /// It had a target, and that target is gone.
    bool IsExpired() const { return alive_ && !*alive_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace wk
