/*
 * Runs one trap button: its lock, its highlight and its taps. Mark only updates the button, while
 * Choose also tells the listener. SmashManager goes through SetUsing and UnUsing, the silent path,
 * because a report from there would lead straight back into it.
 */
#include "battle/smash/ItemSmash.h"

#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"

namespace wk {

void ItemSmash::Start() {
    // A saved unlock lifts the lock, and a button that is not set as locked stays open whatever is
    // saved.
    isLock = isLock && Prefs().GetInt(UnlockKey()) == 0;
    lockObject->SetActive(isLock);
    Mark(isUsing);
    OnTap(button, [this] { OnClick(); });
}

void ItemSmash::SetStateItem(bool isShown) {
    constexpr float kFadeSeconds = 0.13f;
    stateCanvasGroup->SetState(isShown, kFadeSeconds);
}

void ItemSmash::Mark(bool isChosen) {
    isUsing = isChosen;
    imageBG->color = isUsing ? colorChoose : colorDefault;
}

void ItemSmash::Choose(bool isChosen) {
    Mark(isChosen);
    Call(callback_, isChosen);
}

void ItemSmash::OnClick() {
    if (isLock) {
        WatchVideo(NameOf(trapName), [this] { Unlock(); });
    } else {
        Choose(!isUsing);
    }
}

void ItemSmash::Unlock() {
    isLock = false;
    lockObject->SetActive(false);
    SetFlag(UnlockKey());
    // The trap comes out as soon as it is unlocked, without a second tap.
    Choose(true);
}

std::string ItemSmash::UnlockKey() const { return Format(DataGame::isUnlockItemSmash_id, NameOf(trapName)); }

}  // namespace wk
