/*
 * Stages the search for a rival. Show resets the cards and fills in the user's, CallShowed starts
 * the search, and PresentEnemy reveals the rival, waits, closes the screen and runs the stored
 * callback. The rival's name is drawn at random here, but its monster and power come from the
 * battle, so the new game must have been set up before the reveal.
 */
#include "battle/pvp/matching/MatchingPvpUI.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/matching/PlayerDataShowMatching.h"
#include "data/AllPlayerInforFakeRankingData.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/widgets/LoadingFindEnemy.h"

namespace wk {
namespace {

constexpr float kPresentSeconds = 1.5f;

}  // namespace

void MatchingPvpUI::ShowCallbackMachingComplete(Callback callback) {
    callback_ = std::move(callback);
    Show();
}

void MatchingPvpUI::Show() {
    if (Opening()) return;
    // The last rival's card is put away before the screen appears, so it is not seen again during
    // a new search.
    loadingFindEnemy->Hide();
    enemyPlayerDataShowMatching->node().SetActive(false);
    unknownEnemyObject->SetActive(true);
    UIBase::Show();
    userPlayerDataShowMatching->SetData(Pvp().league.GetPlayerInforUser(),
                                        Pvp().gameplayPvpUI->controllEndhanced->Strongest(),
                                        GameplayPvp::GetUserTotalPower());
}

void MatchingPvpUI::CallShowed() {
    UIBase::CallShowed();
    loadingFindEnemy->Show([this] { StartRoutine(PresentEnemy()); });
}

Routine MatchingPvpUI::PresentEnemy() {
    Vibration::Vibrate();
    PlaySound(Clips().matchingPvpAudioClip);

    const GameplayPvp& battle = *Pvp().gameplayPvp;
    const GameplayPvp::Units& team = battle.characterGameplayPvpUsingEnemyList;
    unknownEnemyObject->SetActive(false);
    enemyPlayerDataShowMatching->node().SetActive(true);
    enemyPlayerDataShowMatching->SetData(
        PlayerInforRankingData::For(AllPlayerInforFakeRankingData::Get().GetRandomPlayerInforFakeRanking()),
        team.empty() ? nullptr : team.front()->characterManager->monsterData, battle.odds.enemyTotalPower);

    co_await Seconds(kPresentSeconds);
    Hide();
    CallOnce(callback_);
}

}  // namespace wk
