#include "battle/pvp/team/MonsterCell.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

/// Gives the image its picture's own size and pivot, so that the parts meet as they do on the monster.
void SetPosImage(Image& image, const BodyPart& part) {
    image.picture = Game().allDataMonstersRemoteState.GetSlotDataByBodyPart(part).sprite;
    image.node().SetActive(image.picture != nullptr);
    if (!image.picture) return;
    const Rect& bounds = image.picture->bounds;
    image.node().size = bounds.Size();
    image.node().pivot = {-bounds.min.x / bounds.Size().x, -bounds.min.y / bounds.Size().y};
}

}  // namespace

void MonsterCell::Awake() {
    OnTap(button, [this] { OnTapped(); });
}

void MonsterCell::SetData(const MonsterRef& monster, int dataIndex) {
    index = dataIndex;
    node().SetActive(monster != nullptr);
    if (!monster) return;
    SetPosImage(*faceImage, monster->faceBP);
    SetPosImage(*eyeImage, monster->eyeBP);
    SetPosImage(*mouthImage, monster->mouthBP);
    SetPosImage(*accImage, monster->accBP);
    powerText->SetText(std::to_string(monster->scoreMonster));
}

}  // namespace wk
