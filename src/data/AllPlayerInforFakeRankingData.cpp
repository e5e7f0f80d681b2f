/*
 * Reads the invented players from a data file and draws players and avatars from them at random.
 * Get hands out the list held in the run's state, so callers share it.
 */
#include "data/AllPlayerInforFakeRankingData.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

constexpr int kAvatars = 7;

AllPlayerInforFakeRankingData Parse(const Json& json) {
    AllPlayerInforFakeRankingData data;
    for (const Json& player : json["playerInforFakeRankingList"].Items()) {
        data.playerInforFakeRankingList.push_back(PlayerInforFakeRanking::FromJson(player));
    }
    return data;
}

// The member's initialiser reads the file when this is constructed.
struct Loaded {
    AllPlayerInforFakeRankingData data = Assets::Load("data/league_players.json", Parse);
};

}  // namespace

const AllPlayerInforFakeRankingData& AllPlayerInforFakeRankingData::Get() { return RunState<Loaded>().data; }

std::string AllPlayerInforFakeRankingData::RandomAvatarName() {
    // The upper bound is exclusive, so the names end in 1 to 7.
    return "RankingPvp-ava" + std::to_string(Random::Range(1, kAvatars + 1));
}

const Picture* AllPlayerInforFakeRankingData::FindAvatarSprite(const std::string& avatarName) {
    return Pictures::Find("pvp/avatar/" + avatarName);
}

const PlayerInforFakeRanking& AllPlayerInforFakeRankingData::GetRandomPlayerInforFakeRanking() const {
    // The list must not be empty, as there would be no valid index to draw.
    return playerInforFakeRankingList.at(Random::Index(playerInforFakeRankingList));
}

}  // namespace wk
