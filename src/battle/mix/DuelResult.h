#pragma once

#include <string>
#include <string_view>

namespace wk {

struct DuelResult {
    bool isUserWin = false;
    int scoreUser = 0;
    int scoreEnemy = 0;
};

/// The result follows a script, not the monster: the first duel is narrowly lost, the second won, and from then on
/// one is lost after two wins in a row, unless a part was unlocked for it.
/// `history` holds the last three results, newest first, as in "1,0,1"; missing ones count as wins.
DuelResult DecideDuel(int turn, std::string_view history, bool hasUnlockedPart);

/// The history after one more result.
std::string AddToHistory(std::string_view history, bool isUserWin);

}  // namespace wk
