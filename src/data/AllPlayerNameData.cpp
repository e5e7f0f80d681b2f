/*
 * Fills the list of names from JSON, where an empty list is an error, or from a table with three
 * comma-separated columns.
 */
#include "data/AllPlayerNameData.h"

#include <istream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/store/Assets.h"

namespace wk {

AllPlayerNameData AllPlayerNameData::Load() {
    return Assets::Load("data/player_names.json", [](const Json& json) {
        AllPlayerNameData data;
        for (const Json& name : json["playerNameList"].Items()) data.playerNameList.push_back(name.String());
        if (data.playerNameList.empty()) throw JsonError("no names");
        return data;
    });
}

bool AllPlayerNameData::ImportCSV(std::istream& table) {
    constexpr std::size_t kColumns = 3;
    playerNameList.clear();
    std::string line;
    // The first line is read and dropped, so it never counts as a name.
    std::getline(table, line);
    while (std::getline(table, line)) {
        const std::vector<std::string> values = Split(line, ',');
        // A comma inside a name gives a fourth value and ends the import.
        if (values.size() != kColumns) {
            Logger::Info(line + " does not have 3 values");
            return false;
        }
        // The first column only decides whether the row counts: "1,Fox,x" adds "Fox", while
        // ",Fox,x" adds nothing.
        if (!values[0].empty()) playerNameList.push_back(values[1]);
    }
    return true;
}

}  // namespace wk
