/*
 * Turns a mission into the screen where it is done, by one switch over the task. Battle and stage
 * tasks go straight to the home UI; pet tasks go through VisitPet, which opens a room and may call
 * for a further screen. The answer of the home UI is passed up unchanged, so its refusal reaches
 * the caller as false.
 */
#include "progression/missions/MissionJump.h"

#include "dressup/home/HomeUI.h"
#include "foundation/Shortcuts.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/StatusTalking.h"
#include "talking/pet/TalkingManager.h"
#include "talking/shop/ShopTalkingUI.h"

namespace wk {
namespace {

// The room comes first: when ShowTalking refuses, the further screen is left untouched.
bool VisitPet(StatusTalking room, bool showsRoom, UIBase* screen = nullptr) {
    if (!Game().homeUI->ShowTalking(room, showsRoom)) return false;
    if (screen) screen->ShowWhenClosed();
    return true;
}

}  // namespace

bool JumpWithTask(DailyMissionTask task) {
    using enum DailyMissionTask;
    switch (task) {
        case Win_1_Battles:
        case Win_3_Battles:
        case Win_15_Battles: return Game().homeUI->ShowBattleMode();
        case Unlock_1_Stage:
        case Unlock_All_Stages:
        case Collect_coin_from_Showtime_1_time:
        case Collect_coin_from_Showtime_5_times: return Game().homeUI->ShowAlbum();
        case Feed_Your_Monster_3_times:
        case Feed_Your_Monster_10_times:
        case Drink_max_energy_1_time: return VisitPet(StatusTalking::Food, true);
        case Clean_Your_Monster: return VisitPet(StatusTalking::Toilet, true);
        case Score_100_Points_In_Whack_a_Monster:
        case Play_Whack_a_Monster_1_time:
        case Play_Mini_Game_1_time: return VisitPet(StatusTalking::Game, false, MiniGames().chooseMiniGameTalkingUI);
        case Buy_Pizza:
        case Buy_3_Hamburgers:
        case Buy_3_Sausages:
        case Buy_Sleep_Potion:
        case Buy_grimace_shake: return VisitPet(StatusTalking::Food, true, TalkingManager::Instance().shopTalkingUI);
        case Play_Gym_1_time:
        case Play_Gym_10_times: return VisitPet(StatusTalking::Game, false, MiniGames().gymUI);
        case Completed_All_Tasks: return false;
        // A task without a case of its own lands here and counts as a success, so a new task that
        // needs a screen must get its case above.
        default: Game().ChangePhaseGameplay(); return true;
    }
}

}  // namespace wk
