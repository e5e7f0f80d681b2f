#include "data/SlotLists.h"

#include <algorithm>

namespace wk {

const std::vector<SlotData>& SlotLists::GetSlotDatas(TypeOfBody type) const {
    static const std::vector<SlotData> kNone;
    const auto index = static_cast<std::size_t>(type);
    return index < lists_.size() ? lists_[index] : kNone;
}

SlotData SlotLists::GetSlotDataById(int id, TypeOfBody type) const {
    const std::vector<SlotData>& parts = GetSlotDatas(type);
    const auto found = std::ranges::find(parts, id, &SlotData::id);
    return found == parts.end() ? SlotData{} : *found;
}

void SlotLists::Add(SlotData part) { lists_.at(static_cast<std::size_t>(part.typeOfBody)).push_back(std::move(part)); }

}  // namespace wk
