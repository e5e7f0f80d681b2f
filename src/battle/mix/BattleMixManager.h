#pragma once

#include <string>

#include "data/AllPlayerNameData.h"
#include "engine/scene/Singleton.h"

namespace wk {

class CharacterManager;
class GameplayBattleMixUI;
class LobbyBattleMixUI;
class MatchingBattleMixUI;
class TimingPlayMode;

struct DuelResult;

/// The hub of the dance duel, and the keeper of its record.
class BattleMixManager : public Singleton<BattleMixManager> {
public:
    AllPlayerNameData allPlayerNameData;
    /// The player is in the editor, mixing a monster for a duel.
    bool isBattlePlaying = false;
    LobbyBattleMixUI* lobbyBattleMixUI = nullptr;
    MatchingBattleMixUI* matchingBattleMixUI = nullptr;
    GameplayBattleMixUI* gameplayBattleMixUI = nullptr;
    /// The stage.
    Node* gamePlayObject = nullptr;
    CharacterManager* userCM = nullptr;
    CharacterManager* enemyCM = nullptr;
    TimingPlayMode* battleMixTimingPlayMode = nullptr;

    /// Opens the editor.
    void StartBattle();
    /// Takes the monster just mixed to the stage.
    void StartBattleVsEnemy();

    // The record. It reaches the disk with the store's next save.
    /// The number of the next duel, from 1.
    static int TurnPK();
    static std::string StateTurnPKOld();
    static int TotalWinPK();
    /// The best score of a duel that was won.
    static int HighestScorePK();
    static void SaveStateTurnPKOld(bool isUserWin);
    static void CountResult(const DuelResult& result);

protected:
    void Start() override;
};

}  // namespace wk
