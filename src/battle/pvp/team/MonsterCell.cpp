/*
 * Fills one list cell from a monster and passes taps on its button to the subclass's OnTapped.
 */
#include "battle/pvp/team/MonsterCell.h"

#include "dressup/monster/PartImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void MonsterCell::Awake() {
    OnTap(button, [this] { OnTapped(); });
}

void MonsterCell::SetData(const MonsterRef& monster, int dataIndex) {
    index = dataIndex;
    node().SetActive(monster != nullptr);
    // An empty cell still takes its index, and its earlier pictures stay set but hidden.
    if (!monster) return;
    SetPosImage(*faceImage, monster->faceBP);
    SetPosImage(*eyeImage, monster->eyeBP);
    SetPosImage(*mouthImage, monster->mouthBP);
    SetPosImage(*accImage, monster->accBP);
    powerText->SetText(std::to_string(monster->scoreMonster));
}

}  // namespace wk
