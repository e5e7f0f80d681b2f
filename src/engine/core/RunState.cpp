#include "engine/core/RunState.h"

#include <vector>

#include "engine/core/Handle.h"

namespace wk {
namespace {

/// The one piece of static state: everything else that is run-wide hangs on it and ends with the app.
struct Run {
    std::vector<std::shared_ptr<void>> slots;
    std::vector<std::size_t> fillOrder;
    std::size_t slotCount = 0;
    int lastInstanceId = 0;
};

constinit Run run;

}  // namespace

Object::Object() : instanceId_(++run.lastInstanceId) {}

std::size_t detail::NewRunSlot() { return run.slotCount++; }

void* detail::FindRunSlot(std::size_t slot) { return slot < run.slots.size() ? run.slots[slot].get() : nullptr; }

void detail::FillRunSlot(std::size_t slot, std::shared_ptr<void> value) {
    run.slots.resize(run.slotCount);
    run.slots[slot].swap(value);
    run.fillOrder.push_back(slot);
}

void detail::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("the running app has no ") + type.name());
}

void detail::EndRun() {
    while (!run.fillOrder.empty()) {
        const std::shared_ptr<void> ending = std::move(run.slots[run.fillOrder.back()]);
        run.fillOrder.pop_back();
    }
    run.lastInstanceId = 0;
}

}  // namespace wk
