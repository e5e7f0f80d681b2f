/*
 * Writes a person's picture and name to the badge and keeps them in inforHumanData, from which
 * other screens copy the opponent.
 */
#include "battle/profile/InforHuman.h"

#include "battle/profile/InforUserPopup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void InforHuman::SetDataUser() {
    SetData(Game().inforUserPopup->avatarUserDatas.GetSprite(), InforUserPopup::NameUser());
}

void InforHuman::SetData(InforHumanData data) {
    // `data` is emptied by the move, so the lines below read the member.
    inforHumanData = std::move(data);
    avatar->picture = inforHumanData.avatarSprite;
    nameText->SetText(inforHumanData.name);
}

}  // namespace wk
