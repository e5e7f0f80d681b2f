/*
 * Switches a prize cell between its coin look and its picture look, and records a won part as
 * owned.
 */
#include "progression/RewardCell.h"

#include "dressup/editor/GameplayUI.h"
#include "dressup/editor/ItemOfSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void RewardCell::ShowCoins(int coins) {
    // A null picture brings up the coin icon and the text, so 50 coins read "x50".
    ShowPicture(nullptr);
    valueText->SetText(Format("x{0}", coins));
}

void RewardCell::ShowPicture(const Picture* picture) {
    iconRewardImage->picture = picture;
    iconRewardImage->node().SetActive(picture != nullptr);
    iconCoinImage->node().SetActive(!picture);
    valueText->node().SetActive(!picture);
}

void GrantPart(const SlotData& part) {
    if (HasOwnershipKey(part)) return;
    WriteOwnershipKey(part);
    Game().ownership.MarkOwned(part);
    const GameplayUI& editor = *Game().gameplayUI;
    // Ownership is recorded before this point, so a closed editor loses nothing by the return.
    if (!editor.Opening()) return;
    if (ItemOfSlot* cell = editor.GetItemOfSlot(part.id, part.typeOfBody)) cell->UnlockItem(false);
}

}  // namespace wk
