#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace wk {
namespace detail {

std::size_t NewRunSlot();
/// Null while the running app has nothing in the slot.
void* FindRunSlot(std::size_t slot);
void FillRunSlot(std::size_t slot, std::shared_ptr<void> value);
/// Empties the slots, the one filled last first.
void EndRun();
[[noreturn]] void ThrowMissing(const std::type_info& type);

template <class T>
std::size_t RunSlotOf() {
    static const std::size_t slot = NewRunSlot();
    return slot;
}

}  // namespace detail

/// Hands the running app its one `T`: a kit or a device behind the interface `T`.
template <class T>
T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    detail::FillRunSlot(detail::RunSlotOf<T>(), std::move(service));
    return provided;
}

template <class T>
T* FindService() {
    return static_cast<T*>(detail::FindRunSlot(detail::RunSlotOf<T>()));
}

template <class T>
T& Service() {
    if (T* service = FindService<T>()) return *service;
    detail::ThrowMissing(typeid(T));
}

/// What would otherwise be a static: one `T` for the running app, made at first use and gone when the app ends.
template <class T>
T& RunState() {
    T* state = FindService<T>();
    return state ? *state : Provide(std::make_shared<T>());
}

}  // namespace wk
