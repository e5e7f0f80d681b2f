#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wk {

/// The names of the duel's opponents.
struct AllPlayerNameData {
    std::vector<std::string> playerNameList;

    static AllPlayerNameData Load();

    /// For authoring: replaces the list by the second column of a table of three with a heading. Rows whose first
    /// value is empty are left out. A row of another width is logged and ends the import, which then gives false.
    bool ImportCSV(std::istream& table);
};

}  // namespace wk
