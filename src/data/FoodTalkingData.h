#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class Json;
struct Picture;

/// `Gold100` and `NewMonster` are offers of the shop rather than food.
enum class FoodTalkingType {
    Gold100,
    Grimace,
    Chili,
    Egg,
    Sausages,
    Fries,
    Apple,
    Sandwich,
    Pizza,
    Hamburger,
    Toxic,
    Energy,
    Sleep,
    NewMonster,
};

/// The type that an item's stored name stands for.
std::optional<FoodTalkingType> FoodTypeOfName(std::string_view name);

struct FoodTalkingInfor {
    static constexpr int kPriceOfVideo = -1;
    static constexpr int kPriceOfNewMonster = 0;

    /// Names the icon and the type; the player reads the translation of `Term` instead.
    std::string name;
    FoodTalkingType foodTalkingType = FoodTalkingType::Gold100;
    int id = 0;
    int sorting = 0;
    int price = 0;
    const Picture* iconSprite = nullptr;
    int foodPercent = 0;
    int sleepPercent = 0;
    int angryPercent = 0;
    int toiletPercent = 0;

    /// Nothing when the name is no food's. The icon is left unlinked.
    static std::optional<FoodTalkingInfor> FromJson(const Json& json);
    Json ToJson() const;
    FoodTalkingInfor ShallowCopy() const { return *this; }
    std::string Term() const;
};

/// The food catalogue.
struct FoodTalkingData {
    std::vector<FoodTalkingInfor> foodTalkingInfors;
    /// The same items in the shop's order.
    std::vector<FoodTalkingInfor> foodTalkingInforsSorting;

    static const FoodTalkingData& Get();
    /// Links the item's icon by its name.
    static void UpdateSpriteInfor(FoodTalkingInfor& item);
    const FoodTalkingInfor& OfType(FoodTalkingType type) const;
};

}  // namespace wk
