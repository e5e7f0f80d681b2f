/*
 * Decides ownership from a part's own state and one integer preference per part, and keeps the
 * result in memory as lists. The two Generate calls fill the lists from a catalogue; after that
 * MarkOwned and UnlockAll move parts from the shared not-owned list to the owned list of their
 * type. MarkOwned changes only the lists, so the key has to be written separately for the change
 * to outlast the launch.
 */
#include "dressup/catalogue/PartOwnership.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"

namespace wk {
namespace {

constexpr int kOwned = 0;
// The default for a missing key has to differ from 0, as 0 is the value that means owned.
constexpr int kNeverWritten = -1;
constexpr std::array kNotOwnedOrder{TypeOfBody::Head, TypeOfBody::Eye, TypeOfBody::Acc, TypeOfBody::Mouth,
                                    TypeOfBody::Body};

}  // namespace

std::string OwnershipKey(const SlotData& part) { return Format("{0}_{1}", ToUpper(NameOf(part.typeOfBody)), part.id); }

bool HasOwnershipKey(const SlotData& part) { return Prefs().GetInt(OwnershipKey(part), kNeverWritten) == kOwned; }

void WriteOwnershipKey(const SlotData& part) {
    Prefs().SetInt(OwnershipKey(part), kOwned);
    Prefs().Save();
}

bool IsOwned(const SlotData& part) { return part.stateOfSlot == StateOfSlot::Unlock || HasOwnershipKey(part); }

std::vector<SlotData> GetListSlotDataNotOwerPartBody(const std::vector<SlotData>& parts) {
    std::vector<SlotData> notOwned;
    std::ranges::remove_copy_if(parts, std::back_inserter(notOwned), IsOwned);
    return notOwned;
}

std::vector<SlotData> GetListSlotDataOwerPartBody(const std::vector<SlotData>& parts) {
    std::vector<SlotData> owned;
    std::ranges::copy_if(parts, std::back_inserter(owned), IsOwned);
    return owned;
}

const std::vector<SlotData>& PartOwnership::OwnedOf(TypeOfBody type) const {
    static const std::vector<SlotData> kNone;
    switch (type) {
        case TypeOfBody::Head: return slotDatasHeadItemOwer;
        case TypeOfBody::Eye: return slotDatasEyeItemOwer;
        case TypeOfBody::Mouth: return slotDatasMouthItemOwer;
        case TypeOfBody::Acc: return slotDatasAccItemOwer;
        case TypeOfBody::Body: return slotDatasBodyItemOwer;
    }
    return kNone;
}

void PartOwnership::AddOwned(SlotData part) {
    // Same order as the numeric values of TypeOfBody; a value outside the five makes at() throw.
    const std::array lists{&slotDatasHeadItemOwer, &slotDatasEyeItemOwer, &slotDatasMouthItemOwer,
                           &slotDatasAccItemOwer, &slotDatasBodyItemOwer};
    lists.at(static_cast<std::size_t>(part.typeOfBody))->push_back(std::move(part));
}

void PartOwnership::GenerateListSlotDataNotOwer(const SlotLists& catalogue) {
    if (!slotDatasAllItemNotOwer.empty()) return;
    for (const TypeOfBody type : kNotOwnedOrder) {
        std::ranges::copy(GetListSlotDataNotOwerPartBody(catalogue.GetSlotDatas(type)),
                          std::back_inserter(slotDatasAllItemNotOwer));
    }
}

void PartOwnership::GenerateListSlotDataOwer(const SlotLists& catalogue) {
    for (const TypeOfBody type : kTypesOfBody) {
        if (!OwnedOf(type).empty()) continue;
        for (SlotData& part : GetListSlotDataOwerPartBody(catalogue.GetSlotDatas(type))) AddOwned(std::move(part));
    }
}

void PartOwnership::MarkOwned(const SlotData& part) {
    const auto found = std::ranges::find(slotDatasAllItemNotOwer, part);
    // A part that has already moved is not found, so a repeated call adds no duplicate.
    if (found == slotDatasAllItemNotOwer.end()) return;
    // Copied before the erase, because the argument may refer to an element of this very list.
    AddOwned(part);
    slotDatasAllItemNotOwer.erase(found);
}

void PartOwnership::UnlockAll() {
    // Takes parts from the back, so they join the owned lists in reverse order, and saves once
    // after the loop rather than once a part.
    while (!slotDatasAllItemNotOwer.empty()) {
        Prefs().SetInt(OwnershipKey(slotDatasAllItemNotOwer.back()), kOwned);
        AddOwned(slotDatasAllItemNotOwer.back());
        slotDatasAllItemNotOwer.pop_back();
    }
    Prefs().Save();
}

}  // namespace wk
