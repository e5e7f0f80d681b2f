/*
 * Brings the game scene up and keeps its stored progress in step. Awake loads settings, ownership,
 * coins and the turn number, and Start then picks the first phase from them, so whatever Start
 * relies on must be loaded in Awake. Losing focus writes the album and stamps the time of leaving.
 * The remaining methods advance the turn counter, unlock parts and hand out the marketing gifts,
 * storing what they change.
 */
#include "foundation/GameManager.h"

#include "battle/pvp/BoosterInPvp.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashUI.h"
#include "data/InformationProject.h"
#include "dressup/album/AlbumManager.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "engine/input/Input.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/screen/TransitionUI.h"
#include "foundation/settings/LanguageCode.h"
#include "foundation/util/SaturatedSum.h"
#include "foundation/view/MKTUI.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/shop/ShopUI.h"

namespace wk {

namespace {

constexpr int kTurnUnlockTalking = 5;
constexpr int kMarketingCoins = 1'000'000;
constexpr int kMarketingBoosters = 10'000;

}  // namespace

void GameManager::Awake() {
    // Without the claim nothing below runs, so a second instance does not reload or restamp shared
    // state.
    if (!Claim()) return;
    Input::SetMultiTouch(false);
    Vibration::SetRunVibration(Flag(DataGame::stateVibration, true));
    // Ownership is sorted from this remote state in the next two calls, so it has to be filled
    // first.
    allDataMonstersRemoteState.HandleDatasAllWithRemoteConfig(allSlotsInBodyData);
    ownership.GenerateListSlotDataNotOwer(allDataMonstersRemoteState);
    ownership.GenerateListSlotDataOwer(allDataMonstersRemoteState);
    completeUI->InitStart();
    transitionUI->Prepare();
    smashManager->SetMaterialOfCharacterDefault();
    GetSetTimeSave::SetTime(DataGame::timeShowInterAds_Between_StartGame_Inter);
    ApplyStoredLanguage();
    coinTotal = coinShown_ = std::max(0, Prefs().GetInt(DataGame::coinTotal, Project().coinFirstGame));
    // Lifted to 1 because turns are counted from 1 and Start compares with exactly that.
    turnPlay = std::max(1, Prefs().GetInt(DataGame::turnPlay, 1));
    if (albumManager) albumManager->InitData();
    if (Project().setDataMKT && !Prefs().HasKey(DataGame::settedMKT)) GrantMarketingGifts();
}

void GameManager::Start() {
    if (isWorkingEdit) return;
    HandlePhase(turnPlay == 1 && !Flag(DataGame::isHideGameMix) ? PhaseGame::Edit : PhaseGame::Home);
    mktUI->node().SetActive(Project().setDataMKT);
    dailyMissionPopup->InitFirst();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Written on leaving, since the system may end an app in the background without further
        // notice.
        if (albumManager) MonstersData::WriteFile(albumManager->monstersData);
        GetSetTimeSave::SetTime(DataGame::dateTimeOutGame);
    }
    shopUI->ApplicationFocus(hasFocus);
    dailyMissionPopup->OnApplicationFocusHandle(hasFocus);
}

void GameManager::GrantMarketingGifts() {
    // The mark and the boosters go out in the one Save below. The coins follow only when the popup
    // runs its callback.
    Prefs().SetInt(DataGame::settedMKT, 1);
    for (const BoosterInPvp booster : {BoosterInPvp::Rocket, BoosterInPvp::Thor})
        Prefs().SetInt(StockKey(booster), kMarketingBoosters);
    Prefs().Save();
    UnlockAllItemsMix();
    notificationPopup->ShowWithTextCallback("Get Free Coins! - Ver MKT", [this] { AddValueCoin(kMarketingCoins); });
}

void GameManager::AddTurnPlayed(int count) {
    // The sum stops at the int limit instead of wrapping to a negative turn.
    turnPlay = SaturatedSum(turnPlay, count);
    DRUtility::SetIntSave(DataGame::turnPlay, turnPlay);
}

int GameManager::TurnUnlockTalking() {
    return Prefs().GetInt(DataGame::turnUnlockTalking_FBRemote, kTurnUnlockTalking);
}

int GameManager::TurnGame() { return Prefs().GetInt(DataGame::turnGame); }

void GameManager::UnlockAllItemsMix() {
    ownership.UnlockAll();
    // A closed editor is left alone; an open one has to redraw its items as owned.
    if (gameplayUI->Opening()) gameplayUI->UpdateDataItemOfSlot();
    dailyMissionPopup->GenerateNewMissions();
    dailyMissionPopup->UpdateStateNotiIcons();
}

void GameManager::SetStateUI(bool isState) {
    gameplayUI->SetStateUI(isState);
    completeUI->SetStateUI(isState);
    smashManager->smashUI->SetStateUI(isState);
}

}  // namespace wk
