#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wk {

class Button;
class Image;
class StateImages;
class Text;

enum class BuffGetDollaType { BonusCoin, BonusSpeed, AutoClick };

/// Starts one buff of the idle home: free once a day, otherwise for a video.
class ElementButtonBuffHome : public Component {
public:
    BuffGetDollaType buffGetDollaType = BuffGetDollaType::BonusCoin;
    float secondExpire = 300;
    Image* mashExpireImage = nullptr;
    Text* detailText = nullptr;
    Text* timeExpireText = nullptr;
    Node* adsObject = nullptr;
    Node* freeObject = nullptr;
    Button* button = nullptr;
    StateImages* stateImages = nullptr;
    Event<> onStart, onEnd;

    bool isUsing = false;
    bool isFree = false;

    void SetData();
    void UpdateState();
    /// Switching it off ends a running buff.
    void SetInteractive(bool isEnable);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::string Key(std::string_view prefix) const;
    void Tap();
    void Use();
    void CountDown(float seconds);
    void SetUsing(bool isRunning);

    Tween countdown_;
    bool isAwayStamped_ = false;
};

}  // namespace wk
