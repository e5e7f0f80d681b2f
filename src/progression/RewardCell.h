#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Image;
class Text;
struct Picture;
struct SlotData;

/// Shows one prize: a number of coins or a picture.
class RewardCell : public Component {
public:
    Image* iconRewardImage = nullptr;
    Image* iconCoinImage = nullptr;
    Text* valueText = nullptr;

protected:
    void ShowCoins(int coins);
    void ShowPicture(const Picture* picture);
};

/// Makes the part the player's, and unlocks its cell if the editor shows it. A part already owned is left alone.
void GrantPart(const SlotData& part);

}  // namespace wk
