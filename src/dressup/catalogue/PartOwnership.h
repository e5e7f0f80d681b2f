#pragma once

#include <string>
#include <vector>

#include "data/SlotLists.h"

namespace wk {

/// The preference that says whether a part is owned, such as "HEAD_12".
std::string OwnershipKey(const SlotData& part);
bool HasOwnershipKey(const SlotData& part);
/// Writes the key and saves the store.
void WriteOwnershipKey(const SlotData& part);
/// Free, or its key is written.
bool IsOwned(const SlotData& part);

std::vector<SlotData> GetListSlotDataNotOwerPartBody(const std::vector<SlotData>& parts);
std::vector<SlotData> GetListSlotDataOwerPartBody(const std::vector<SlotData>& parts);

/// The parts that the player has and has not, built from the keys once a launch.
struct PartOwnership {
    /// Heads, eyes, accessories, mouths, bodies.
    std::vector<SlotData> slotDatasAllItemNotOwer;
    // In catalogue order, then in the order of unlocking.
    std::vector<SlotData> slotDatasHeadItemOwer;
    std::vector<SlotData> slotDatasEyeItemOwer;
    std::vector<SlotData> slotDatasMouthItemOwer;
    std::vector<SlotData> slotDatasAccItemOwer;
    std::vector<SlotData> slotDatasBodyItemOwer;

    /// The owned list of the type; empty for a value that is no type.
    const std::vector<SlotData>& OwnedOf(TypeOfBody type) const;

    // Both leave a list that already has entries alone.
    void GenerateListSlotDataNotOwer(const SlotLists& catalogue);
    void GenerateListSlotDataOwer(const SlotLists& catalogue);

    /// Moves a part whose key has been written over to the owned lists.
    void MarkOwned(const SlotData& part);
    /// Writes every missing key and saves the store.
    void UnlockAll();

private:
    void AddOwned(SlotData part);
};

}  // namespace wk
