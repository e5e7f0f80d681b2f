#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Button;

/// A panel for trying the ads by hand. It has a scene of its own.
class TestNativeAds : public Component {
public:
    Button* showBannerButton = nullptr;
    Button* hideBannerButton = nullptr;
    Button* showBannerCollabButton = nullptr;
    Button* hideBannerCollabButton = nullptr;
    Button* showInterButton = nullptr;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace wk
