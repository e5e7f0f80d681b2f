#pragma once

namespace wk {

// The numbers that steer how a battle goes.

enum class TypeCharacterGameplayPvp { User, Enemy };

struct BattleOdds {
    int turnPvp = 1;
    int userTotalPower = 0;
    int enemyTotalPower = 0;

    /// What a hit of `dameAttack` takes off when it comes from that side.
    int HitSize(TypeCharacterGameplayPvp attacker, int dameAttack) const;
};

/// The rival's power, which follows the player's wins since the last new monster. It updates that record.
int DrawEnemyPower(int userPower, int turnPvp);
int DrawEnemyTeamSize(int userTeamSize, int turnPvp);
/// Fills the next of the three win slots. The caller saves.
void RecordPvpWin();

}  // namespace wk
