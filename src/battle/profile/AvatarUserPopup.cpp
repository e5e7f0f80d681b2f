/*
 * Fills the grid with one cell for each avatar and saves the player's pick the moment a cell is
 * tapped. There is nothing to confirm: closing the popup only makes the profile behind it load the
 * saved avatar.
 */
#include "battle/profile/AvatarUserPopup.h"

#include "battle/profile/ElementAvatar.h"
#include "battle/profile/InforUserPopup.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"

namespace wk {

void AvatarUserPopup::Start() {
    OnTap(closeButton, [this] { Hide(); });
    InitData();
}

void AvatarUserPopup::Hide() {
    UIBase::Hide();
    Game().inforUserPopup->UpdateUserInfor();
}

void AvatarUserPopup::InitData() {
    const AvatarUserDatas& avatars = Game().inforUserPopup->avatarUserDatas;
    avatarMainImage->picture = avatars.GetSprite();
    for (int index = 0; index < std::ssize(avatars.avatarSprites); ++index) {
        ElementAvatar& element = Build(elementPrefab, *grid);
        // The cell keeps this callback, which refers back to the cell, so the two live equally
        // long.
        element.SetData(index, avatars.GetSprite(index), [this, &avatars, &element](int tapped) {
            avatarMainImage->picture = avatars.GetSprite(tapped);
            AvatarUserDatas::SaveAvatarUser(tapped);
            Mark(element, true);
        });
        // The saved avatar is marked without a blink, as the player has not tapped anything yet.
        if (index == AvatarUserDatas::GetIndexAvatar()) Mark(element, false);
    }
}

void AvatarUserPopup::Mark(ElementAvatar& element, bool hasAnimation) {
    // The old mark must go first: on a tap on the cell already chosen, the reverse order would
    // remove the mark just set.
    if (elementChoose_) elementChoose_->DisableChoose();
    elementChoose_ = &element;
    element.Choose(hasAnimation);
}

}  // namespace wk
