#pragma once

#include "engine/scene/Node.h"
#include "foundation/widgets/DottedText.h"

namespace wk {

/// The overlay with the game's title, shown while a banner is awaited.
class WaitLoadingUI : public Component {
public:
    Text* textLoading = nullptr;
    float timeNextTextLoading = 0.5f;
    Node* titleAndroid = nullptr;

protected:
    void OnEnable() override { StartRoutine(CycleDots(*textLoading, "Loading", timeNextTextLoading)); }
    void Start() override { titleAndroid->SetActive(true); }
};

}  // namespace wk
