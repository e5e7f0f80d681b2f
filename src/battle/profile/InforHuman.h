#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wk {

class Image;
class Text;

struct Picture;

struct InforHumanData {
    const Picture* avatarSprite = nullptr;
    std::string name;
};

/// The badge of the player or of an opponent: an avatar and a name.
class InforHuman : public Component {
public:
    Image* avatar = nullptr;
    Text* nameText = nullptr;
    InforHumanData inforHumanData;

    void SetDataUser();
    void SetData(InforHumanData data);
    void SetData(const Picture* picture, std::string name) { SetData({picture, std::move(name)}); }
};

}  // namespace wk
