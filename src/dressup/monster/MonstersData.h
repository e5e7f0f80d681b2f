#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/monster/MonsterData.h"

namespace wk {

/// All made monsters: what the save file holds, as Base64 of JSON.
struct MonstersData {
    /// The album's collection: every monster that has not been sold.
    std::vector<MonsterRef> monstersDataMaked;
    /// The pet kitchen's queue; the first is eaten next.
    std::vector<MonsterRef> monstersDataMakedOfFoodTalking;

    /// Nothing when there is no such file. A damaged one is set aside and also gives nothing.
    static std::optional<MonstersData> ReadFile(std::string_view path);
    static void WriteFile(const MonstersData& data);

    static std::string EncodeString(std::string_view text);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> DecodeString(std::string_view text);
};

}  // namespace wk
