#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/PlayerInforFakeRanking.h"

namespace wk {

/// One row of the league.
struct PlayerInforRankingData {
    /// The id of the row that shows, after a battle, where the user is going.
    static constexpr int kArrivalId = -2;

    PlayerInforFakeRanking playerInforFakeRanking;
    int totalCup = 0;
    /// From 1, as of the last sort.
    int numberRank = 0;
    std::string avatarName;
    const Picture* avatarSprite = nullptr;

    /// With any of the avatars.
    static PlayerInforRankingData For(PlayerInforFakeRanking player, int totalCup = 0);

    /// Takes over all of `other`, as a row of its own: lists share rows, and later changes to `other` stay there.
    void Copy(const PlayerInforRankingData& other) { *this = other; }
    int Id() const { return playerInforFakeRanking.id; }
    void LoadAvatarSprite();
};

/// Lists share their rows, so that cups added through one show in all.
using RankingRow = std::shared_ptr<PlayerInforRankingData>;
using RankingRows = std::vector<RankingRow>;

/// Sorts by cups, most first and equals as they stood, and numbers the rows.
void SortAndNumber(RankingRows& rows);

/// The league's save file.
struct PlayerInforRankingDatas {
    RankingRows playerInforRankingDataList;

    /// Nothing when the file is missing. One that is damaged or lacks the user is set aside and counts as missing.
    static std::optional<PlayerInforRankingDatas> ReadFile();
    void WriteFile() const;

    RankingRow FindUser() const;
};

}  // namespace wk
