#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FoodTalkingData.h"

namespace wk {

struct FoodTalkingOwer {
    FoodTalkingInfor foodTalkingInfor;
    int count = 0;
};

/// The food that the player owns: what the save file holds, as Base64 of JSON.
struct FoodTalkingOwersData {
    /// In the order of the kitchen's carousel.
    std::vector<FoodTalkingOwer> foodTalkingOwers;

    /// Nothing when there is no such file. A damaged one is set aside; an entry of no known food is left out.
    static std::optional<FoodTalkingOwersData> ReadFile(std::string_view path);
    static void WriteFile(const FoodTalkingOwersData& data);
    static std::string EncodeString(std::string_view text);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> DecodeString(std::string_view text);

    /// Adds to the entry with the item's id, which is appended when there is none.
    void Add(const FoodTalkingInfor& item, int count = 1);
    /// Null when there is none; good until the list changes.
    FoodTalkingOwer* Find(FoodTalkingType type);
    void Remove(const FoodTalkingOwer& entry);
    /// The video drink keeps its entry when it has run out, so a lone empty entry is no food.
    bool isFoodTalkingOwerHaveFood() const;
};

}  // namespace wk
