/*
 * Reads the body-part catalogue from its JSON asset into one written list for each body type, then
 * builds the sorted lists of the `SlotLists` base from copies of them. A type without parts or a
 * state outside the three known words throws a `JsonError`.
 */
#include "data/AllSlotsInBodyData.h"

#include <algorithm>
#include <array>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

StateOfSlot ParseState(const std::string& name) {
    if (name == "Unlock") return StateOfSlot::Unlock;
    if (name == "Ads") return StateOfSlot::Ads;
    if (name == "Gold") return StateOfSlot::Gold;
    throw JsonError("unknown state " + name);
}

AllSlotsInBodyData ParseCatalogue(const Json& json) {
    AllSlotsInBodyData catalogue;
    // Indexed below by the type's numeric value, so this order must match that of `TypeOfBody`;
    // otherwise parts land in another type's list.
    const std::array written{&catalogue.headSlots, &catalogue.eyeSlots, &catalogue.mouthSlots, &catalogue.accSlots,
                             &catalogue.bodySlots};
    for (const TypeOfBody type : kTypesOfBody) {
        const std::vector<Json>& rows = json[ToLower(NameOf(type))].Items();
        if (rows.empty()) throw JsonError(Format("no part of type {0}", NameOf(type)));
        for (int index = 0; const Json& row : rows) {
            // `indexSort` is the row's position within its own type: the third head part gets 2,
            // and the next type starts at 0 again. `skin` and `price` may be left out.
            written.at(static_cast<std::size_t>(type))
                ->push_back({.name = row["name"].String(),
                             .id = row["id"].Int(),
                             .typeOfBody = type,
                             .indexSort = index++,
                             .sprite = Pictures::Get(row["sprite"].String()),
                             .skinSkeletonDataAsset = row.Get("skin", ""),
                             .stateOfSlot = ParseState(row["state"].String()),
                             .priceGold = row.Get("price", 0)});
        }
    }
    catalogue.SortSlots();
    return catalogue;
}

}  // namespace

AllSlotsInBodyData AllSlotsInBodyData::Load() { return Assets::Load("data/parts.json", ParseCatalogue); }

void AllSlotsInBodyData::SortSlots() {
    // Empties just the inherited sorted lists, so that calling this again does not add every part
    // twice.
    static_cast<SlotLists&>(*this) = {};
    for (const std::vector<SlotData>* written : {&headSlots, &eyeSlots, &mouthSlots, &accSlots, &bodySlots}) {
        std::vector<SlotData> sorted = *written;
        std::ranges::stable_sort(sorted, {}, &SlotData::indexSort);
        for (SlotData& part : sorted) Add(std::move(part));
    }
}

}  // namespace wk
