/*
 * Shows both badges for a moment and then hands control back to the caller. Once the screen has
 * fully appeared, CallShowed starts a 0.7 second stay, after which the splash hides and the
 * callback runs.
 */
#include "battle/mix/MatchingBattleMixUI.h"

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/LobbyBattleMixUI.h"
#include "battle/profile/InforHuman.h"
#include "foundation/Shortcuts.h"

namespace wk {

void MatchingBattleMixUI::ShowCallbackMachingComplete(Callback callback) {
    // Stored before Show, since CallShowed counts on it later.
    callback_ = std::move(callback);
    Show();
}

void MatchingBattleMixUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    userInfor->SetDataUser();
    enemyInfor->SetData(BattleMixManager::Instance().lobbyBattleMixUI->enemyInfor->inforHumanData);
}

void MatchingBattleMixUI::CallShowed() {
    constexpr float kStaySeconds = 0.7f;
    UIBase::CallShowed();
    PlaySound(Clips().matchingPvpAudioClip);
    Tweens::Delay(*this, kStaySeconds, [this] {
        Hide();
        CallOnce(callback_);
    });
}

}  // namespace wk
