/*
 * Loads the food catalogue once and serves it as a shared, read-only service. Each entry's name
 * decides its type and its icon; an unknown name stops the parse, while a missing icon is merely
 * logged. The items are kept twice, in file order and in the shop's order, and lookups by type use
 * the second list.
 */
#include "data/FoodTalkingData.h"

#include <algorithm>
#include <array>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

/// In the order of `FoodTalkingType`.
constexpr std::array<std::string_view, 14> kTypeNames = {"Gold100", "Grimace", "Chili",    "Egg",       "Sausages",
                                                         "Fries",   "Apple",   "Sandwich", "Pizza",     "Hamburger",
                                                         "Toxic",   "Energy",  "Sleep",    "NewMonster"};
// Two items are stored under names that differ from their entry in `kTypeNames`, so
// `FoodTypeOfName` checks these first.
constexpr char kCoinPackName[] = "100";
constexpr char kMonsterName[] = "Monster";

FoodTalkingData ParseCatalogue(const Json& json) {
    FoodTalkingData data;
    for (const Json& entry : json["foodTalkingInfors"].Items()) {
        std::optional<FoodTalkingInfor> item = FoodTalkingInfor::FromJson(entry);
        if (!item) throw JsonError("unknown food " + entry.Get("name", ""));
        FoodTalkingData::UpdateSpriteInfor(*item);
        data.foodTalkingInfors.push_back(*item);
    }
    // Copied after the icons are linked, so that the sorted items carry them too.
    data.foodTalkingInforsSorting = data.foodTalkingInfors;
    // This sort is not stable: items with equal `sorting` may end up in either order, so give each
    // its own value.
    std::ranges::sort(data.foodTalkingInforsSorting, {}, &FoodTalkingInfor::sorting);
    return data;
}

}  // namespace

// "100" and "Gold100" both give `Gold100`; a name found nowhere gives nothing.
std::optional<FoodTalkingType> FoodTypeOfName(std::string_view name) {
    if (name == kCoinPackName) return FoodTalkingType::Gold100;
    if (name == kMonsterName) return FoodTalkingType::NewMonster;
    const auto found = std::ranges::find(kTypeNames, name);
    if (found == kTypeNames.end()) return std::nullopt;
    return static_cast<FoodTalkingType>(found - kTypeNames.begin());
}

std::optional<FoodTalkingInfor> FoodTalkingInfor::FromJson(const Json& json) {
    const std::string name = json.Get("name", "");
    const std::optional<FoodTalkingType> type = FoodTypeOfName(name);
    if (!type) return std::nullopt;
    // Numbers left out of the entry become 0, and the price is taken as it stands, including the
    // negative one that marks a video.
    return FoodTalkingInfor{.name = name,
                            .foodTalkingType = *type,
                            .id = json.Get("id", 0),
                            .sorting = json.Get("sorting", 0),
                            .price = json.Get("price", 0),
                            .foodPercent = json.Get("foodPercent", 0),
                            .sleepPercent = json.Get("sleepPercent", 0),
                            .angryPercent = json.Get("angryPercent", 0),
                            .toiletPercent = json.Get("toiletPercent", 0)};
}

Json FoodTalkingInfor::ToJson() const {
    // The type and icon written here are not read back by `FromJson`, which derives the type from
    // the name and leaves the icon to `UpdateSpriteInfor`.
    return Json::Object({{"name", name},
                         {"foodTalkingType", static_cast<int>(foodTalkingType)},
                         {"id", id},
                         {"sorting", sorting},
                         {"price", price},
                         {"iconSprite", iconSprite ? iconSprite->name : std::string()},
                         {"foodPercent", foodPercent},
                         {"sleepPercent", sleepPercent},
                         {"angryPercent", angryPercent},
                         {"toiletPercent", toiletPercent}});
}

// Built from the type and not from the stored name: the item called "100" gives "Food_Gold100".
std::string FoodTalkingInfor::Term() const {
    return "Food_" + std::string(kTypeNames.at(static_cast<std::size_t>(foodTalkingType)));
}

const FoodTalkingData& FoodTalkingData::Get() {
    // After the first call the provided instance is found here, so the asset is parsed once and
    // callers share the same object.
    if (const auto* loaded = FindService<FoodTalkingData>()) return *loaded;
    return Provide(std::make_shared<FoodTalkingData>(Assets::Load("data/foods.json", ParseCatalogue)));
}

void FoodTalkingData::UpdateSpriteInfor(FoodTalkingInfor& item) {
    item.iconSprite = Pictures::Find("food/" + item.name);
    if (!item.iconSprite && item.foodTalkingType != FoodTalkingType::NewMonster) Logger::Error("Miss: " + item.name);
}

// Throws when the catalogue has no item of the type, as the parse does not check that all types
// occur.
const FoodTalkingInfor& FoodTalkingData::OfType(FoodTalkingType type) const {
    const auto found = std::ranges::find(foodTalkingInforsSorting, type, &FoodTalkingInfor::foodTalkingType);
    if (found == foodTalkingInforsSorting.end()) throw std::out_of_range("the food catalogue lacks a type");
    return *found;
}

}  // namespace wk
