/*
 * Takes a test to a chosen point of a PvP match in the launched game. The constructor stores the
 * preferences before any launch, and the steps build on each other: `StartFight` calls
 * `PrepareBattle`, which calls `OpenLobby`, so a test calls just one of them. The accessors follow
 * pointers held by the PvP manager without checking them, so they belong after a launch.
 */
#pragma once

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "battle/pvp/matching/MatchingPvpUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/MonstersData.h"
#include "foundation/Shortcuts.h"
#include "support/GameApp.h"

namespace wk {

/// The whole game, for tests of PvP, as a player who has seen its tutorials.
struct PvpApp : GameApp {
    PvpApp() {
        using namespace DataGame;
        for (const char* seen :
             {isCompleteTutorialSelectMonstersPvp, isCompleteTutorialClickFightPvp, isCompleteTutorialUsedSkillFightPvp,
              isCompleteTutorialUsedBoosterFightPvp, isCompleteTutorialClickGiftPvpPvp,
              isCompleteTutorialClickClaimGiftFreePvp, isCompleteTutorialClickBattlePvp}) {
            Prefs().SetInt(seen, 1);
        }
        Prefs().SetInt(turnPlay, 2);
        Prefs().SetInt(isClickButtonBattleMixInHomeTutorial, 2);
    }

    static GameplayPvp& Battle() { return *Pvp().gameplayPvp; }
    static GameplayPvpUI& Hud() { return *Pvp().gameplayPvpUI; }
    static const GameplayPvp::Units& Team() { return Battle().characterGameplayPvpUsingUserList; }
    static const GameplayPvp::Units& Rivals() { return Battle().characterGameplayPvpUsingEnemyList; }

    /// Runs until `condition` holds, and tells whether it came to.
    bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 90) {
        // The condition is tested before each frame, so one that already holds runs no frame. The
        // limit counts frame time: 90 seconds is about 5400 frames. The condition is called once
        // more for the result, so it should have no side effects.
        for (float passed = 0; passed < mostSeconds && !condition(); passed += kFrame) Frames();
        return condition();
    }

    /// Launches with that many monsters in the album, scoring 30, 31 and so on.
    void OpenLobby(int monsters = 0) {
        MonstersData made;
        for (int index = 0; index < monsters; ++index) {
            // Ids start at 1 while scores start at 30: three monsters are "1", "2" and "3" with
            // 30, 31 and 32.
            made.monstersDataMaked.push_back(std::make_shared<MonsterData>(
                MonsterData{.id = std::to_string(index + 1), .scoreMonster = 30 + index, .isDropedInAlbum = true}));
        }
        // The album must be stored before the launch for the new run to start with it.
        MonstersData::WriteFile(made);
        Launch();
        Game().homeUI->Hide();
        Pvp().lobbyPvpUI->Show();
        RunFor(0.5f);
    }

    void PrepareBattle(int monsters) {
        OpenLobby(monsters);
        Pvp().lobbyPvpUI->battleButton->onClick();
        RunUntil([] { return !Pvp().matchingPvpUI->Opening(); });
    }

    void StartFight(int monsters) {
        PrepareBattle(monsters);
        // The team is picked before the fight button is pressed.
        Hud().AutoSelect();
        Hud().fightButton->onClick();
    }
};

}  // namespace wk
