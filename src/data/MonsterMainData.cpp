/*
 * Loads the main monsters from their asset once, shares them as a service, and dresses a skeleton
 * view as a chosen monster.
 */
#include "data/MonsterMainData.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Picture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

// Every member is required here, unlike in catalogues that fall back on defaults; the pictures are
// looked up by name while parsing.
MonsterMainInfor ParseMonster(const Json& json) {
    const auto picture = [&json](std::string_view name) { return Pictures::Get(json[name].String()); };
    return {.nameMonster = json["nameMonster"].String(),
            .mainMonsterName = json["mainMonsterName"].As<MainMonsterName>(),
            .id = json["id"].Int(),
            .sorting = json["sorting"].Int(),
            .dollaUpOneSecond = json["dollaUpOneSecond"].Int(),
            .skeletonDataAsset = json["skeletonDataAsset"].String(),
            .skin = json["skin"].String(),
            .iconChooseSprite = picture("iconChooseSprite"),
            .angryTopSprite = picture("angryTopSprite"),
            .angryBottomSprite = picture("angryBottomSprite"),
            .iconGymShowingSprite = picture("iconGymShowingSprite")};
}

MonsterMainData ParseMonsters(const Json& json) {
    MonsterMainData data;
    for (const Json& item : json["monsterMainInfors"].Items()) data.monsterMainInfors.push_back(ParseMonster(item));
    // `WithId` relies on this, because its fallback takes the first monster of the list.
    if (data.monsterMainInfors.empty()) throw JsonError("there is no main monster");
    return data;
}

}  // namespace

// The skin is chosen from the skeleton's own, so the skeleton is set first; `Apply` follows once
// both are in place.
void MonsterMainInfor::ApplyTo(SkeletonAnimation& view) const {
    view.SetSkeleton(skeletonDataAsset);
    view.SetSkin(skin);
    view.Apply();
}

const MonsterMainData& MonsterMainData::Get() {
    if (const auto* loaded = FindService<MonsterMainData>()) return *loaded;
    return Provide(std::make_shared<MonsterMainData>(Assets::Load("data/main_monsters.json", ParseMonsters)));
}

// An unknown id gives the first monster of the file instead of an error, so the order in the asset
// decides the default.
const MonsterMainInfor& MonsterMainData::WithId(int id) const {
    const auto found = std::ranges::find(monsterMainInfors, id, &MonsterMainInfor::id);
    return found != monsterMainInfors.end() ? *found : monsterMainInfors.front();
}

}  // namespace wk
