#pragma once

#include <functional>

#include "dressup/monster/MonsterData.h"
#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Image;
class Text;

/// Offers coins for the monster that was dropped on the bin. It takes one answer an opening.
class SellMonsterPopup : public UIBase {
public:
    Button* closeButton = nullptr;
    Button* sellButton = nullptr;
    Text* goldText = nullptr;
    int goldSellGetted = 10;
    Animator* coinAnimator = nullptr;
    Image* faceImage = nullptr;
    Image* eyeImage = nullptr;
    Image* mouthImage = nullptr;
    Image* accImage = nullptr;

    /// `callback` is told whether the monster was sold. A popup that is still closing opens again afterwards.
    void ShowCallback(MonsterRef monster, std::function<void(bool)> callback);
    void Show() override;
    void Hide() override;
    void AddCoinWithShowCoinTotal(int coins, Callback finished);

protected:
    void Awake() override;

private:
    void Sell();

    MonsterRef monsterData_ = std::make_shared<MonsterData>();
    std::function<void(bool)> callback_;
    bool isSelled_ = false;
};

}  // namespace wk
