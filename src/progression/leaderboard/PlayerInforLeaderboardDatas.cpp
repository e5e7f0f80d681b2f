/*
 * Creates, saves, restores and slowly changes the rows of the idle leaderboard. Generate and Parse
 * both deliver the rivals first and the player last, which callers that look rows up by position
 * depend on. Drift raises amounts in place and leaves the order of the rows alone, so it may no
 * longer follow the money.
 */
#include "progression/leaderboard/PlayerInforLeaderboardDatas.h"

#include <limits>

#include "data/AllPlayerInforFakeRankingData.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "foundation/DataGame.h"
#include "foundation/saving/SaveFile.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {
namespace {

struct Amount {
    int min;
    int max;

    int Draw() const { return Random::Range(min, max); }
};

constexpr Amount kTopFortune{10'000'000, 15'000'000};
constexpr Amount kGapBelowFirst{2'000'000, 3'000'000};
constexpr Amount kGapBelowFourth{300'000, 700'000};
constexpr Amount kGap{100'000, 300'000};
constexpr Amount kDrift{100'000, 500'000};
constexpr int kFloor = 5'000'000;
constexpr int kDriftOdds = 10;

// Parse and WriteFile share these keys; changing one makes existing saves unreadable or loses
// their values.
constexpr char kRows[] = "playerInforLeaderboardDataList";
constexpr char kIdentity[] = "playerInforFakeLeaderboard";
constexpr char kMoney[] = "totalMoney";
/// A hand-edited amount past the int range is brought into it rather than costing the whole board.
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

PlayerInforLeaderboardDatas Parse(const Json& json) {
    PlayerInforLeaderboardDatas root;
    auto& rows = root.playerInforLeaderboardDataList;
    for (const Json& row : json[kRows].Items()) {
        rows.push_back({PlayerInforFakeRanking::FromJson(row[kIdentity]), row.GetClamped(kMoney, 0, kLeast, kMost)});
    }
    // Ten rows fail, as 10 <= 10; eleven pass if the last is the player. The size test comes
    // first, so back() is never called on an empty list.
    if (std::ssize(rows) <= PlayerInforLeaderboardDatas::kRivals || !rows.back().IsUser()) {
        throw JsonError("rows are missing");
    }
    return root;
}

}  // namespace

std::optional<PlayerInforLeaderboardDatas> PlayerInforLeaderboardDatas::ReadFile(std::string_view path) {
    return SaveFile::Read(path, Parse);
}

void PlayerInforLeaderboardDatas::WriteFile(const PlayerInforLeaderboardDatas& root) {
    Json rows = Json::Array();
    for (const auto& row : root.playerInforLeaderboardDataList) {
        rows.Add(Json::Object({{kIdentity, row.playerInforFakeLeaderboard.ToJson()}, {kMoney, row.totalMoney}}));
    }
    SaveFile::Write(DataGame::pathPlayerInforLeaderboardDataSave, Json::Object({{kRows, rows}}));
}

PlayerInforLeaderboardDatas PlayerInforLeaderboardDatas::Generate() {
    // A copy, so the shuffle leaves the shared list as it is. It needs at least kRivals entries,
    // because the loop below indexes it unchecked.
    auto identities = AllPlayerInforFakeRankingData::Get().playerInforFakeRankingList;
    ListExtension::Shuffle(identities);
    std::vector<PlayerInforLeaderboardData> rows;
    // Starts at 0 to force a first pass, then redraws the whole board while the amount left after
    // the last gap is at or under the floor. A top of 10,000,000 with the widest gaps, 6,100,000
    // together, leaves 3,900,000 and is drawn again.
    for (int money = 0; money <= kFloor;) {
        rows.clear();
        money = kTopFortune.Draw();
        for (int rival = 0; rival < kRivals; ++rival) {
            rows.push_back({identities[rival], money});
            money -= (rival == 0 ? kGapBelowFirst : rival == 3 ? kGapBelowFourth : kGap).Draw();
        }
    }
    rows.push_back({PlayerInforFakeRanking::ForUser()});
    for (auto& row : rows) row.playerInforFakeLeaderboard.LoadFlagLeaderboardSprite();
    return {rows};
}

void PlayerInforLeaderboardDatas::Drift() {
    for (auto& row : playerInforLeaderboardDataList) {
        if (row.IsUser() || Random::Range(0, kDriftOdds) != 0) continue;
        const int gain = kDrift.Draw();
        // A plain sum could overflow int for a rival already near its limit.
        row.totalMoney = SaturatedSum(row.totalMoney, gain);
    }
}

}  // namespace wk
