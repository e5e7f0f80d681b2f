/*
 * Keeps the duel's record in the preferences and switches between the editor and the stage.
 * StartBattle leads into the editor, and StartBattleVsEnemy then brings up the stage and the duel
 * screen, which starts the duel. The duel screen writes the record in two steps:
 * SaveStateTurnPKOld when the verdict falls, CountResult when the end screen appears.
 */
#include "battle/mix/BattleMixManager.h"

#include "battle/mix/DuelResult.h"
#include "battle/mix/GameplayBattleMixUI.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

namespace {

constexpr const char* kTurnKey = "turnPK";
constexpr const char* kHistoryKey = "stateTurnPKOld";
constexpr const char* kWinsKey = "totalWinPK";
constexpr const char* kBestKey = "highestScorePK";

}  // namespace

void BattleMixManager::Start() { gamePlayObject->SetActive(false); }

void BattleMixManager::StartBattle() {
    isBattlePlaying = true;
    Game().ChangePhaseGameplay();
}

void BattleMixManager::StartBattleVsEnemy() {
    isBattlePlaying = false;
    gamePlayObject->SetActive(true);
    gameplayBattleMixUI->Show();
}

int BattleMixManager::TurnPK() { return Prefs().GetInt(kTurnKey, 1); }

std::string BattleMixManager::StateTurnPKOld() { return Prefs().GetString(kHistoryKey, "1,1,1"); }

int BattleMixManager::TotalWinPK() { return Prefs().GetInt(kWinsKey); }

int BattleMixManager::HighestScorePK() { return Prefs().GetInt(kBestKey); }

void BattleMixManager::SaveStateTurnPKOld(bool isUserWin) {
    Prefs().SetString(kHistoryKey, AddToHistory(StateTurnPKOld(), isUserWin));
}

void BattleMixManager::CountResult(const DuelResult& result) {
    // The turn moves on after a loss too: the first duel reads the default 1 and leaves 2. Wins
    // and the best score change only after a win.
    Prefs().SetInt(kTurnKey, SaturatedSum(TurnPK(), 1));
    if (!result.isUserWin) return;
    Prefs().SetInt(kWinsKey, SaturatedSum(TotalWinPK(), 1));
    Prefs().SetInt(kBestKey, std::max(HighestScorePK(), result.scoreUser));
}

}  // namespace wk
