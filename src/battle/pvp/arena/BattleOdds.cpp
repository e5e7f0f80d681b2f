/*
 * Decides how strong a rival is and how hard both sides hit. The gap drawn here between the two
 * total powers comes back in HitSize, where it picks the band that weakens one side's hits and
 * strengthens the other's. Stored win slots and two flags steer the draw, so DrawEnemyPower can
 * change saved state and a second call may give another answer.
 */
#include "battle/pvp/arena/BattleOdds.h"

#include "battle/pvp/team/PvpMonsters.h"
#include "engine/core/Random.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

/// From that gap in power up, how many percent the weak side's hits lose and the strong side's gain.
struct Band {
    int gap;
    int weakPercent;
    int strongPercent;
};
// Sorted from the widest gap down to 0, since HitSize takes the first band that fits; the last
// entry makes sure that one does.
constexpr Band kBands[] = {{4000, 50, 40}, {3000, 45, 30}, {2000, 40, 25}, {1000, 30, 20}, {500, 20, 15}, {0, 10, 10}};

constexpr int kWinSlots = 3;
constexpr int kEasyRivalPercent = 40;
/// Beyond both of these, the rival's team may have one member more or fewer than the player's.
constexpr int kEvenTeamsUpToSize = 10;
constexpr int kEvenTeamsUpToTurn = 7;

std::string WinSlotKey(int slot) { return Format(DataGame::isStateTurnOldPvp_X, slot); }
bool HasWon(int slot) { return Prefs().GetInt(WinSlotKey(slot)) != 0; }

int SmallGap() { return Random::Range(200, 500); }
int LargeGap() { return Random::Range(2000, 3500); }

/// How far the rival's power lies above the player's.
int DrawGap(int turnPvp) {
    if (turnPvp == 1) return SmallGap();
    if (turnPvp <= 2) return LargeGap();

    const bool hasWonTwice = HasWon(0) && HasWon(1);
    // Passes once: the first draw that gets here follows this rule, later ones the slots below.
    if (!Flag(DataGame::isTurn3RulePvp)) {
        SetFlag(DataGame::isTurn3RulePvp);
        return hasWonTwice ? LargeGap() : -SmallGap();
    }
    // Slots fill from 0 up, so the number of wins decides: none gives a much weaker rival, one a
    // slightly weaker one.
    if (!hasWonTwice) return HasWon(0) ? -SmallGap() : -LargeGap();
    if (HasWon(2)) return LargeGap();
    return Random::Range(0, 100) < kEasyRivalPercent ? -LargeGap() : SmallGap();
}

}  // namespace

int BattleOdds::HitSize(TypeCharacterGameplayPvp attacker, int dameAttack) const {
    const int gap = std::abs(userTotalPower - enemyTotalPower);
    const Band& band = *std::ranges::find_if(kBands, [gap](const Band& each) { return gap >= each.gap; });
    // On turn 1 the user counts as the strong side although the drawn rival lies above. Later,
    // 5000 against 7500 falls in the 2000 band: a hit of 30 becomes 18 for the user and 37 for the
    // rival.
    const bool isUserWeak = turnPvp != 1 && userTotalPower < enemyTotalPower;
    const bool isWeak = (attacker == TypeCharacterGameplayPvp::User) == isUserWeak;
    return isWeak ? dameAttack - dameAttack * band.weakPercent / 100
                  : dameAttack + dameAttack * band.strongPercent / 100;
}

int DrawEnemyPower(int userPower, int turnPvp) {
    if (Flag(DataGame::isMakeNewMonster)) {
        for (int slot = 0; slot < kWinSlots; ++slot) Prefs().SetInt(WinSlotKey(slot), 0);
        SetFlag(DataGame::isMakeNewMonster, false);
    }
    return userPower + DrawGap(turnPvp);
}

int DrawEnemyTeamSize(int userTeamSize, int turnPvp) {
    if (userTeamSize <= kEvenTeamsUpToSize || turnPvp <= kEvenTeamsUpToTurn) return userTeamSize;
    const int difference = Random::Range(0, 2);
    return std::min(kTeamSize, userTeamSize + (Random::Range(0, 2) != 0 ? -difference : difference));
}

void RecordPvpWin() {
    for (int slot = 0; slot < kWinSlots; ++slot) {
        if (Flag(WinSlotKey(slot))) continue;
        Prefs().SetInt(WinSlotKey(slot), 1);
        return;
    }
}

}  // namespace wk
