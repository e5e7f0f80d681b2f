#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;
class Text;
struct FoodTalkingInfor;

/// One offer of the shop. Its price chooses which of the three buttons shows.
class FoodShopRowCellView : public Component {
public:
    Image* iconImage = nullptr;
    Text* nameText = nullptr;
    Button* priceButton = nullptr;
    Button* rewardAdsButton = nullptr;
    Button* newMonsterButton = nullptr;
    Text* priceText = nullptr;

    /// Null hides the slot. The item must outlive it.
    void SetData(const FoodTalkingInfor* item);

protected:
    void Awake() override;

private:
    void Buy();
    void GetForVideo();
    void Receive(const FoodTalkingInfor& item);
    void ReceiveCoins();

    const FoodTalkingInfor* foodTalkingInfor = nullptr;
};

}  // namespace wk
