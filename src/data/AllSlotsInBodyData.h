#pragma once

#include "data/SlotLists.h"

namespace wk {

/// The whole part catalogue, as shipped in data/parts.json.
class AllSlotsInBodyData : public SlotLists {
public:
    // The parts as they are written in the file; the game reads only the sorted lists.
    std::vector<SlotData> headSlots;
    std::vector<SlotData> eyeSlots;
    std::vector<SlotData> mouthSlots;
    std::vector<SlotData> accSlots;
    std::vector<SlotData> bodySlots;

    static AllSlotsInBodyData Load();
    /// Fills the sorted lists from the written ones, by `indexSort`.
    void SortSlots();
};

}  // namespace wk
