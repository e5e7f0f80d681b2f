#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ElementAvatar;
class Image;

/// The grid from which the player picks an avatar.
class AvatarUserPopup : public UIBase {
public:
    Button* closeButton = nullptr;
    Image* avatarMainImage = nullptr;
    Prefab<ElementAvatar> elementPrefab;
    Node* grid = nullptr;

    void Hide() override;

protected:
    void Start() override;

private:
    void InitData();
    void Mark(ElementAvatar& element, bool hasAnimation);

    ElementAvatar* elementChoose_ = nullptr;
};

}  // namespace wk
