#pragma once

#include "dressup/monster/MonsterData.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;
class Text;

/// A cell of a list of monsters: a face and a power.
class MonsterCell : public Component {
public:
    Button* button = nullptr;
    Image* faceImage = nullptr;
    Image* eyeImage = nullptr;
    Image* mouthImage = nullptr;
    Image* accImage = nullptr;
    Text* powerText = nullptr;
    /// Its place in the list.
    int index = 0;

    /// Hides the cell when there is no monster.
    virtual void SetData(const MonsterRef& monster, int dataIndex);

protected:
    void Awake() override;
    virtual void OnTapped() = 0;
};

}  // namespace wk
