/*
 * Builds the players that ranking rows belong to and converts them to and from JSON. ForUser and
 * FromJson both finish in WithFlags, which looks up the two flag pictures from the region code.
 * That lookup takes the code by reference and rewrites it to "Other" when it has no picture, so
 * name and picture agree afterwards.
 */
#include "data/PlayerInforFakeRanking.h"

#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Localization.h"
#include "platform/DeviceRegion.h"

namespace wk {
namespace {

const Picture* FlagOrOther(std::string& flagName) {
    if (const Picture* flag = Pictures::Find("flag/" + flagName)) return flag;
    // The rewrite below loses the code, so it is logged first. An empty name becomes "Other"
    // without a message.
    if (!flagName.empty()) Logger::Error("Miss: " + flagName);
    flagName = "Other";
    return Pictures::Get("flag/Other");
}

PlayerInforFakeRanking WithFlags(PlayerInforFakeRanking player) {
    player.LoadFlagSprite();
    player.LoadFlagLeaderboardSprite();
    return player;
}

}  // namespace

PlayerInforFakeRanking PlayerInforFakeRanking::ForUser() {
    return WithFlags({.id = kUserId, .name = "Player", .flagName = Service<DeviceRegion>().code});
}

std::string PlayerInforFakeRanking::ShownName() const {
    // Below 0 are the user and the rows that stand in for the user, as the place a league climb lands on.
    return id < 0 ? Localization::Translate("Player") : name;
}

PlayerInforFakeRanking PlayerInforFakeRanking::FromJson(const Json& json) {
    const Json* flag = json.Find("flagName");
    const bool hasFlag = flag && !flag->IsNull();
    // Negative ids are let through, because ShownName tells the user's rows by them.
    return WithFlags({.id = json["id"].ClampedInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                      .name = json["name"].String(),
                      .flagName = hasFlag ? flag->String() : ""});
}

Json PlayerInforFakeRanking::ToJson() const {
    return Json::Object({{"id", id},
                         {"name", name},
                         {"flagName", flagName},
                         {"flagSprite", PictureReference(flagSprite)},
                         {"flagLeaderboardSprite", PictureReference(flagLeaderboardSprite)}});
}

void PlayerInforFakeRanking::LoadFlagSprite() { flagSprite = FlagOrOther(flagName); }

void PlayerInforFakeRanking::LoadFlagLeaderboardSprite() { flagLeaderboardSprite = FlagOrOther(flagName); }

// An instanceID of 0 stands for no picture.
Json PictureReference(const Picture* picture) { return Json::Object({{"instanceID", picture ? picture->id : 0}}); }

}  // namespace wk
