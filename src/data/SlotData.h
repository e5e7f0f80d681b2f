#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wk {

struct Picture;

/// The five slots of a monster, in the order of the editor's steps.
enum class TypeOfBody { Head, Eye, Mouth, Acc, Body };

inline constexpr std::array kTypesOfBody{TypeOfBody::Head, TypeOfBody::Eye, TypeOfBody::Mouth, TypeOfBody::Acc,
                                         TypeOfBody::Body};
/// The slots that are pictures laid over the body, back to front.
inline constexpr std::array kPictureTypes{TypeOfBody::Head, TypeOfBody::Eye, TypeOfBody::Mouth, TypeOfBody::Acc};

constexpr std::string_view NameOf(TypeOfBody type) {
    constexpr std::array<std::string_view, kTypesOfBody.size()> kNames{"Head", "Eye", "Mouth", "Acc", "Body"};
    return kNames.at(static_cast<std::size_t>(type));
}

/// Eyes, mouth and accessory: they may be left out, and be dragged, resized and mirrored.
constexpr bool IsFeature(TypeOfBody type) {
    return type == TypeOfBody::Eye || type == TypeOfBody::Mouth || type == TypeOfBody::Acc;
}

/// How a part is obtained.
enum class StateOfSlot { Unlock, Ads, Gold };

/// One part of the catalogue.
struct SlotData {
    std::string name;
    /// Counts within the type; 0 is no part.
    int id = 0;
    TypeOfBody typeOfBody = TypeOfBody::Head;
    int indexSort = 0;
    const Picture* sprite = nullptr;
    /// The skeleton skin of a body; empty for the other types.
    std::string skinSkeletonDataAsset;
    StateOfSlot stateOfSlot = StateOfSlot::Unlock;
    int priceGold = 0;

    friend bool operator==(const SlotData&, const SlotData&) = default;
};

}  // namespace wk
