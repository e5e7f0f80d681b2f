/*
 * Runs the PvP lobby and the moves between it and its neighbouring screens. Start builds the skill
 * rows and binds the buttons; Show refreshes the power, the monsters and the tabs. The ways out
 * share ignoreClick: the first tap sets it, further ones are dropped, and the next Show clears it.
 * Other screens come back through ReturnFrom, which closes them and reopens the lobby.
 */
#include "battle/pvp/lobby/LobbyPvpUI.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/PvpTutorial.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/league/RankPvpUI.h"
#include "battle/pvp/lobby/ControllEndhancedListCharacterInLobbyPvp.h"
#include "battle/pvp/lobby/ElementUpgradePvp.h"
#include "battle/pvp/lobby/MainMonsterInLobby.h"
#include "battle/pvp/matching/MatchingPvpUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {
namespace {

constexpr Vec2 kHandOffset{0.2f, 0};

}  // namespace

void LobbyPvpUI::Start() {
    BindExit(*homeButton, &LobbyPvpUI::LeaveForHome);
    BindExit(*rankButton, &LobbyPvpUI::LeaveForRanking);
    BindExit(*battleButton, &LobbyPvpUI::LeaveForBattle);
    for (Button* tab : {upgradeButton, yourTeamButton}) {
        tab->onClick.Add(this, [this, tab] {
            PlaySound(Clips().tapPlayAudioClip);
            ShowTab(tab == upgradeButton);
        });
    }
    dollaBattleText->SetText(Format("-{0} <sprite=0>", dollaBattle));
    SpawnElenmentSkill();
}

void LobbyPvpUI::SpawnElenmentSkill() {
    // Taken by reference because each row keeps the skill's address; a copy would be gone after
    // its pass of the loop.
    for (const SkillPvpInfor& skill : Pvp().skillPvpData.skillPvpInfors) {
        Build(skillRowPrefab, *skillRowsObject).SetData(skill);
    }
}

void LobbyPvpUI::Show() {
    if (Opening()) return;
    ignoreClick = false;
    UIBase::Show();
    // Entering the lobby counts as having seen the announcement, so this sets the same flag as
    // UnlockPvpPopup.
    SetFlag(DataGame::isShowUnlockPvp);
    PlayMusic(Clips().rankPvpMusicAudioClip);
    Pvp().timingPlayModePvpObject->SetActive(true);
    ShowTab(true);
    powerTotalText->SetText(PowerLabel(GameplayPvp::GetUserTotalPower()));
    controllEndhancedListCharacterInLobbyPvp->LoadData();
    mainMonsterInLobby->node().SetActive(true);
}

void LobbyPvpUI::Hide() {
    UIBase::Hide();
    Surroundings::OfferConsent();
}

void LobbyPvpUI::ShowTab(bool isSkills) {
    upgradePanelObject->SetActive(isSkills);
    yourTeamPanelObject->SetActive(!isSkills);
}

void LobbyPvpUI::BindExit(Button& button, void (LobbyPvpUI::*leave)()) {
    button.onClick.Add(this, [this, leave] {
        // The exchange reads and sets the flag in one step: the first tap gets false and goes on,
        // a second gets true and stops.
        if (std::exchange(ignoreClick, true)) return;
        PlaySound(Clips().tapPlayAudioClip);
        (this->*leave)();
    });
}

void LobbyPvpUI::LeaveForHome() {
    AfterInterstitial([this] {
        Hide();
        Game().ChangePhaseHome();
        Pvp().timingPlayModePvpObject->SetActive(false);
    });
}

void LobbyPvpUI::LeaveForRanking() {
    Hide();
    Pvp().rankPvpUI->ShowWhenClosed();
}

void LobbyPvpUI::LeaveForBattle() {
    Hide();
    // The new game is requested before the matching screen opens, because that screen presents the
    // enemy team and power held by the battle.
    Pvp().gameplayPvp->RequestNewGame();
    Pvp().gameplayPvpUI->Show();
    Pvp().matchingPvpUI->Show();
}

void LobbyPvpUI::LeaveForEditor() {
    // This exit is called from a monster cell and not through BindExit, so it has to check and set
    // the flag itself.
    if (std::exchange(ignoreClick, true)) return;
    Pvp().timingPlayModePvpObject->SetActive(false);
    Hide();
    Game().ChangePhaseGameplay();
    LogEvent(DataGame::fbCLICK_MORE_MONSTER_PVP);
}

void LobbyPvpUI::ReturnFrom(UIBase& screen) {
    // Input is cut at once, so a second tap cannot ask for another return while the interstitial
    // is pending.
    screen.node().takesInput = false;
    AfterInterstitial([this, &screen] {
        screen.Hide();
        ShowWhenClosed();
    });
}

void LobbyPvpUI::CloseGiftPvpCallback() {
    // The hint is skipped once its flag is set, and also when the lobby is closing or a way out
    // has been taken.
    if (Flag(DataGame::isCompleteTutorialClickBattlePvp) || !IsStaying()) return;
    TeachPvpTap(*battleButton, kHandOffset, true, [] { SetFlag(DataGame::isCompleteTutorialClickBattlePvp); });
}

}  // namespace wk
