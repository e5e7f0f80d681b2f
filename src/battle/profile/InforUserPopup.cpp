/*
 * Shows and edits the player's profile. The name and the avatar live in the preferences and the
 * duel figures come from BattleMixManager, so the popup holds no copy that could go stale. The
 * figures are read anew at each opening, the avatar when the chooser closes.
 */
#include "battle/profile/InforUserPopup.h"

#include "battle/mix/BattleMixManager.h"
#include "battle/profile/AvatarUserPopup.h"
#include "dressup/home/HomeUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

// The translated default is not stored, so it follows the language until a name is saved.
std::string InforUserPopup::NameUser() { return Prefs().GetString(DataGame::nameUser, Translate("DefaultUserName")); }

void InforUserPopup::SetNameUser(std::string_view name) { Prefs().SetString(DataGame::nameUser, name); }

void InforUserPopup::Awake() {
    userNameInputText->SetText(NameUser());
    UpdateUserInfor();
    OnTap(avatarChangeButton, [] { Game().avatarUserPopup->Show(); });
    OnTap(closeButton, [this] { Hide(); });
    userNameInputText->onEndEdit.Add(this, [](const std::string& name) { SetNameUser(name); });
}

void InforUserPopup::UpdateUserInfor() { avatarImage->picture = avatarUserDatas.GetSprite(); }

void InforUserPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    // TurnPK is the number of the next duel, so one less has been played: 1 before the first duel
    // shows as 0.
    valueTotalGameText->SetText(std::to_string(SaturatedSum(BattleMixManager::TurnPK(), -1)));
    valueTotalWinText->SetText(std::to_string(BattleMixManager::TotalWinPK()));
    valueHighestScoreText->SetText(std::to_string(BattleMixManager::HighestScorePK()));
}

void InforUserPopup::Hide() {
    UIBase::Hide();
    // The name is saved by the onEndEdit handler, so an edit still open is ended before the home
    // screen updates.
    userNameInputText->EndEdit();
    Game().homeUI->UpdateUserInfor();
}

}  // namespace wk
