/*
 * Loads, saves and edits the list of food the player owns. Reading and writing go through SaveFile
 * with the same JSON keys, and the list's order is kept both ways. Add matches by id, while Find
 * matches by type.
 */
#include "talking/food/FoodTalkingOwersData.h"

#include <algorithm>

#include "engine/core/Base64.h"
#include "engine/core/Json.h"
#include "foundation/DataGame.h"
#include "foundation/saving/SaveFile.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {
namespace {

// These names are part of the save format; with a changed one, existing files would lose their
// entries or counts.
constexpr char kEntries[] = "foodTalkingOwers";
constexpr char kItem[] = "foodTalkingInfor";
constexpr char kCount[] = "count";

FoodTalkingOwersData ParseEntries(const Json& root) {
    FoodTalkingOwersData data;
    for (const Json& entry : root[kEntries].Items()) {
        if (const auto item = FoodTalkingInfor::FromJson(entry[kItem])) {
            // A missing count reads as 0 and a negative one is raised to 0, so -3 becomes 0.
            data.foodTalkingOwers.push_back({*item, std::max(0, entry.Get(kCount, 0))});
        }
    }
    return data;
}

}  // namespace

std::optional<FoodTalkingOwersData> FoodTalkingOwersData::ReadFile(std::string_view path) {
    return SaveFile::Read(path, ParseEntries);
}

void FoodTalkingOwersData::WriteFile(const FoodTalkingOwersData& data) {
    Json entries = Json::Array();
    for (const FoodTalkingOwer& entry : data.foodTalkingOwers) {
        entries.Add(Json::Object({{kItem, entry.foodTalkingInfor.ToJson()}, {kCount, entry.count}}));
    }
    SaveFile::Write(DataGame::pathFoodTalkingDataSave, Json::Object({{kEntries, entries}}));
}

std::string FoodTalkingOwersData::EncodeString(std::string_view text) { return Base64::Encode(text); }

std::optional<std::string> FoodTalkingOwersData::DecodeString(std::string_view text) { return Base64::Decode(text); }

void FoodTalkingOwersData::Add(const FoodTalkingInfor& item, int count) {
    const auto found =
        std::ranges::find(foodTalkingOwers, item.id, [](const auto& entry) { return entry.foodTalkingInfor.id; });
    // Appending may move the list's storage, so pointers from an earlier Find must not be kept
    // across this call.
    if (found == foodTalkingOwers.end()) {
        foodTalkingOwers.push_back({item, count});
    } else {
        // The saturated sum stops at the limit where a plain one would overflow.
        found->count = SaturatedSum(found->count, count);
    }
}

FoodTalkingOwer* FoodTalkingOwersData::Find(FoodTalkingType type) {
    const auto found = std::ranges::find(foodTalkingOwers, type,
                                         [](const auto& entry) { return entry.foodTalkingInfor.foodTalkingType; });
    return found == foodTalkingOwers.end() ? nullptr : &*found;
}

void FoodTalkingOwersData::Remove(const FoodTalkingOwer& entry) {
    // The index comes from the entry's address, so it must be a reference into this very list, not
    // a copy. Afterwards that reference no longer names the removed food.
    foodTalkingOwers.erase(foodTalkingOwers.begin() + (&entry - foodTalkingOwers.data()));
}

bool FoodTalkingOwersData::isFoodTalkingOwerHaveFood() const {
    // With two or more entries the counts are not looked at; a single one with count 0 gives
    // false.
    return foodTalkingOwers.size() > 1 || (!foodTalkingOwers.empty() && foodTalkingOwers.front().count > 0);
}

}  // namespace wk
