#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Text;

/// One thing in the lobby's gift.
class GiftItemPvp : public Component {
public:
    enum class TypeGiftPvp { Booster, Coin, Dolla };

    Node* boostersObject = nullptr;
    Node* coinObject = nullptr;
    Node* dollaObject = nullptr;
    Text* valueText = nullptr;
    TypeGiftPvp typeGiftPvp = TypeGiftPvp::Booster;
    int value = 0;

    void SetData(TypeGiftPvp type, int amount);
    /// Boosters also use up the day's free gift. Coins are only ever shown.
    void ClaimGift() const;
};

}  // namespace wk
