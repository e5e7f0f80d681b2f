/*
 * Converts the league's rows to and from JSON, and sorts and numbers them. Reading clamps the
 * stored numbers, finds each avatar again by its name, and turns down a file without the user's
 * row, so a league that was read has a user to find. Rows are held by shared pointers, and none
 * may be null when sorting, searching or writing.
 */
#include "battle/pvp/league/PlayerInforRankingData.h"

#include <limits>

#include "data/AllPlayerInforFakeRankingData.h"
#include "engine/core/Json.h"
#include "foundation/DataGame.h"
#include "foundation/saving/SaveFile.h"
#include "foundation/util/DebugCustom.h"

namespace wk {
namespace {

// Used for both reading and writing; a new name would leave the rows of existing saves unfound.
constexpr char kRowsMember[] = "playerInforRankingDataList";
/// Out of reach of play, and leaves room to count on.
constexpr int kMostCups = 1'000'000'000;
using IntLimits = std::numeric_limits<int>;

RankingRow ParseRow(const Json& json) {
    auto row = std::make_shared<PlayerInforRankingData>();
    row->playerInforFakeRanking = PlayerInforFakeRanking::FromJson(json["playerInforFakeRanking"]);
    // A stored 5,000,000,000 comes back as 1,000,000,000.
    row->totalCup = json.GetClamped("totalCup", 0, -kMostCups, kMostCups);
    // Needs no tighter range, as SortAndNumber overwrites it.
    row->numberRank = json.GetClamped("numberRank", 0, IntLimits::min(), IntLimits::max());
    row->avatarName = json.Get("avatarName", "");
    row->LoadAvatarSprite();
    return row;
}

Json ToJson(const PlayerInforRankingData& row) {
    Json json = Json::Object();
    json.Set("playerInforFakeRanking", row.playerInforFakeRanking.ToJson());
    json.Set("totalCup", row.totalCup);
    json.Set("numberRank", row.numberRank);
    json.Set("avatarName", row.avatarName);
    // ParseRow does not read this back; it finds the sprite through `avatarName`.
    json.Set("avatarSprite", PictureReference(row.avatarSprite));
    return json;
}

}  // namespace

PlayerInforRankingData PlayerInforRankingData::For(PlayerInforFakeRanking player, int totalCup) {
    // The rank stays 0 until the row is sorted with others.
    PlayerInforRankingData row{.playerInforFakeRanking = std::move(player),
                               .totalCup = totalCup,
                               .avatarName = AllPlayerInforFakeRankingData::RandomAvatarName()};
    row.LoadAvatarSprite();
    return row;
}

void PlayerInforRankingData::LoadAvatarSprite() {
    avatarSprite = AllPlayerInforFakeRankingData::FindAvatarSprite(avatarName);
    // A missing picture is logged and left null, and the row is kept.
    if (!avatarSprite) DebugCustom::LogError("Miss: " + avatarName);
}

void SortAndNumber(RankingRows& rows) {
    // The projection reads the cups through each pointer. Cups of 50, 70 and 50 become 70, 50 and
    // 50 with ranks 1, 2 and 3, so equal cups still get ranks of their own.
    std::ranges::stable_sort(rows, std::greater(), &PlayerInforRankingData::totalCup);
    int rank = 0;
    for (const RankingRow& row : rows) row->numberRank = ++rank;
}

std::optional<PlayerInforRankingDatas> PlayerInforRankingDatas::ReadFile() {
    return SaveFile::Read(DataGame::pathPlayerInforRankingDataSave, [](const Json& json) {
        PlayerInforRankingDatas league;
        for (const Json& row : json[kRowsMember].Items()) league.playerInforRankingDataList.push_back(ParseRow(row));
        // PvpLeague dereferences the user's row without checking, so a league lacking one must not
        // get through.
        if (!league.FindUser()) throw JsonError("the user has no row");
        return league;
    });
}

void PlayerInforRankingDatas::WriteFile() const {
    Json rows = Json::Array();
    for (const RankingRow& row : playerInforRankingDataList) rows.Add(ToJson(*row));
    Json root = Json::Object();
    root.Set(kRowsMember, std::move(rows));
    SaveFile::Write(DataGame::pathPlayerInforRankingDataSave, root);
}

RankingRow PlayerInforRankingDatas::FindUser() const {
    const auto found =
        std::ranges::find(playerInforRankingDataList, PlayerInforFakeRanking::kUserId, &PlayerInforRankingData::Id);
    // Hands out the list's own row, not a copy: cups changed through it are saved by the next
    // WriteFile.
    return found == playerInforRankingDataList.end() ? nullptr : *found;
}

}  // namespace wk
