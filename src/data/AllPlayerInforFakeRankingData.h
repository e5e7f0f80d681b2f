#pragma once

#include <vector>

#include "data/PlayerInforFakeRanking.h"

namespace wk {

/// The invented players of the league and the leaderboard.
struct AllPlayerInforFakeRankingData {
    std::vector<PlayerInforFakeRanking> playerInforFakeRankingList;

    static const AllPlayerInforFakeRankingData& Get();

    /// The name by which the league's file knows one of the avatars.
    static std::string RandomAvatarName();
    /// Null when there is no such avatar.
    static const Picture* FindAvatarSprite(const std::string& avatarName);
    const PlayerInforFakeRanking& GetRandomPlayerInforFakeRanking() const;
};

}  // namespace wk
