#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/PlayerInforFakeRanking.h"

namespace wk {

struct PlayerInforLeaderboardData {
    PlayerInforFakeRanking playerInforFakeLeaderboard;
    int totalMoney = 0;

    bool IsUser() const { return playerInforFakeLeaderboard.id == PlayerInforFakeRanking::kUserId; }
};

/// The idle leaderboard, as its save file holds it.
struct PlayerInforLeaderboardDatas {
    static constexpr int kRivals = 10;

    /// The rivals, and then the player.
    std::vector<PlayerInforLeaderboardData> playerInforLeaderboardDataList;

    /// Nothing when there is no such file. One that is damaged or lacks rows is set aside and also gives nothing.
    static std::optional<PlayerInforLeaderboardDatas> ReadFile(std::string_view path);
    static void WriteFile(const PlayerInforLeaderboardDatas& root);
    /// Rivals with falling fortunes, and a player with nothing.
    static PlayerInforLeaderboardDatas Generate();

    /// Makes a few of the rivals richer.
    void Drift();
};

}  // namespace wk
