#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class Graphic;

/// Switches a button and what belongs to it between an active and an inactive look.
class ButtonSetState : public Component {
public:
    Button* button = nullptr;
    /// Shown only while active.
    std::vector<Node*> objectsState;
    /// Dimmed while inactive.
    std::vector<Graphic*> objectsImageFadeState, objectsTextFadeState;
    /// Enabled only while active.
    std::vector<Component*> listComponent;
    std::vector<Graphic*> imagesSetColor;
    bool isChangeColorByTime = true;
    Color colorActive;
    Color colorInActive;
    bool isChangeStateInteractable = true;

    void SetActive(bool isActive);
};

}  // namespace wk
