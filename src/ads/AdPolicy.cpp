/*
 * Answers the yes-or-no questions that ad formats ask before they show anything, from project
 * settings, stored remote values, time stamps and the game's turn.
 */
#include "ads/AdPolicy.h"

#include "data/InformationProject.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

bool IsAdsRemoved() { return !Project().showAds; }

bool IsSwitchedOn(RemoteConfigDataEnum key) { return Flag(KeyOf(key)); }

bool Refuse(std::string_view reason) {
    DebugCustom::Log(reason);
    return false;
}

bool HaveElapsed(std::initializer_list<Cooldown> cooldowns) {
    for (const Cooldown& cooldown : cooldowns) {
        const double elapsed = TotalSeconds(GetSetTimeSave::GetTimeToNow(cooldown.stamp));
        // With a delay of 30, 12 seconds since the stamp refuse and 30 pass. A delay of 0 never
        // refuses.
        if (elapsed > 0 && elapsed < Prefs().GetInt(cooldown.delay, cooldown.fallback)) return Refuse(cooldown.reason);
    }
    return true;
}

void Stamp(std::initializer_list<std::string_view> stamps) {
    for (const std::string_view stamp : stamps) GetSetTimeSave::SetTime(stamp);
}

bool HasReachedAdTurn() {
    constexpr int kFirstAdTurn = 2;
    const GameManager* game = GameManager::Find();
    // Without a GameManager the turn counts as not reached.
    return game && game->turnPlay >= Prefs().GetInt(DataGame::turn_Start_Show_Inter_FBRemote, kFirstAdTurn);
}

}  // namespace wk
