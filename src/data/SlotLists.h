#pragma once

#include <vector>

#include "data/SlotData.h"

namespace wk {

/// A list of parts for each type, in display order.
class SlotLists {
public:
    std::vector<SlotData> headSlotsSorted;
    std::vector<SlotData> eyeSlotsSorted;
    std::vector<SlotData> mouthSlotsSorted;
    std::vector<SlotData> accSlotsSorted;
    std::vector<SlotData> bodySlotsSorted;

    /// Empty for a value that is no type.
    const std::vector<SlotData>& GetSlotDatas(TypeOfBody type) const;
    /// A default `SlotData` (id 0, no picture) when there is no such part.
    SlotData GetSlotDataById(int id, TypeOfBody type) const;

    /// Appends the part to the list of its type.
    void Add(SlotData part);

private:
    /// Null for a value that is no type.
    template <typename Lists>
    static auto ListOf(Lists& lists, TypeOfBody type) -> decltype(&lists.headSlotsSorted);
};

}  // namespace wk
