#pragma once

#include <array>
#include <vector>

#include "data/SlotData.h"

namespace wk {

/// A list of parts for each type, in display order.
class SlotLists {
public:
    /// Empty for a value that is no type.
    const std::vector<SlotData>& GetSlotDatas(TypeOfBody type) const;
    /// A default `SlotData` (id 0, no picture) when there is no such part.
    SlotData GetSlotDataById(int id, TypeOfBody type) const;

    /// Appends the part to the list of its type.
    void Add(SlotData part);

private:
    std::array<std::vector<SlotData>, kTypesOfBody.size()> lists_;
};

}  // namespace wk
