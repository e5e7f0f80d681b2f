/*
 * Maps a type of part to its list in one place, ListOf, which both the lookups and Add go through.
 */
#include "data/SlotLists.h"

#include <algorithm>
#include <stdexcept>

namespace wk {

// `Lists` is deduced as const or not, so one switch yields a read-only list for GetSlotDatas and a
// changeable one for Add.
template <typename Lists>
auto SlotLists::ListOf(Lists& lists, TypeOfBody type) -> decltype(&lists.headSlotsSorted) {
    switch (type) {
        case TypeOfBody::Head: return &lists.headSlotsSorted;
        case TypeOfBody::Eye: return &lists.eyeSlotsSorted;
        case TypeOfBody::Mouth: return &lists.mouthSlotsSorted;
        case TypeOfBody::Acc: return &lists.accSlotsSorted;
        case TypeOfBody::Body: return &lists.bodySlotsSorted;
    }
    return nullptr;
}

const std::vector<SlotData>& SlotLists::GetSlotDatas(TypeOfBody type) const {
    // Static, since the caller gets a reference that must outlive the call.
    static const std::vector<SlotData> kNone;
    const std::vector<SlotData>* parts = ListOf(*this, type);
    return parts ? *parts : kNone;
}

// Returns a copy, which stays valid when a later Add moves the list.
SlotData SlotLists::GetSlotDataById(int id, TypeOfBody type) const {
    const std::vector<SlotData>& parts = GetSlotDatas(type);
    const auto found = std::ranges::find(parts, id, &SlotData::id);
    return found == parts.end() ? SlotData{} : *found;
}

void SlotLists::Add(SlotData part) {
    std::vector<SlotData>* parts = ListOf(*this, part.typeOfBody);
    if (!parts) throw std::out_of_range("a part of no type");
    parts->push_back(std::move(part));
}

}  // namespace wk
