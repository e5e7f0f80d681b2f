/*
 * Picks the winner from the turn number and the last two results, then draws scores to match. The
 * caller passes in the stored history and stores what AddToHistory returns; nothing is kept here.
 */
#include "battle/mix/DuelResult.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace wk {

namespace {

constexpr const char* kWin = "1";
constexpr const char* kLoss = "0";

/// Both ends included.
int Between(int lowest, int highest) { return Random::Range(lowest, highest + 1); }

DuelResult UpdateUserLoseFirst() {
    const int score = Between(70, 95);
    return {false, score, score + Between(1, 2)};
}

DuelResult UpdateUserWin() {
    const int score = Between(80, 100);
    return {true, score, score - Between(5, 10)};
}

DuelResult UpdateUserLose() {
    // The opponent ends at 100 at most, from 90 + 10.
    const int score = Between(70, 90);
    return {false, score, score + Between(5, 10)};
}

std::vector<std::string> LastTwo(std::string_view history) {
    std::vector<std::string> entries;
    if (!history.empty()) entries = Split(history, ',');
    // Pads or cuts to two entries: "0" becomes 0 and 1, while "1,0,1" keeps 1 and 0.
    entries.resize(2, kWin);
    return entries;
}

}  // namespace

DuelResult DecideDuel(int turn, std::string_view history, bool hasUnlockedPart) {
    if (turn == 1) return UpdateUserLoseFirst();
    const std::vector<std::string> last = LastTwo(history);
    // After the lost first duel the history is "0,1,1", then "1,0,1" and "1,1,0" after two wins,
    // so the fourth duel is the next loss. If an unlocked part turns it into a win, the history
    // reads "1,1,1" and the loss stays due.
    const bool isLossDue = turn > 2 && last[0] == kWin && last[1] == kWin;
    return isLossDue && !hasUnlockedPart ? UpdateUserLose() : UpdateUserWin();
}

std::string AddToHistory(std::string_view history, bool isUserWin) {
    const std::vector<std::string> last = LastTwo(history);
    // The new result goes in front and the oldest drops out: a loss after "1,0,1" gives "0,1,0".
    return fmt::format("{},{},{}", isUserWin ? kWin : kLoss, last[0], last[1]);
}

}  // namespace wk
