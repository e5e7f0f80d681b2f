#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;

struct Picture;

/// One cell of the avatar chooser.
class ElementAvatar : public Component {
public:
    Button* button = nullptr;
    Image* avatarImage = nullptr;
    /// The mark of the chosen cell.
    Image* chooseImage = nullptr;

    void SetData(int index, const Picture* picture, std::function<void(int)> callbackClick);
    /// The animation is a blink of the mark.
    void Choose(bool hasAnimation);
    void DisableChoose();

protected:
    void Awake() override;

private:
    int index_ = 0;
    std::function<void(int)> callbackClick_;
};

}  // namespace wk
