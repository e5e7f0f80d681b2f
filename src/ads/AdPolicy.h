#pragma once

#include <initializer_list>
#include <string_view>

#include "data/RemoteConfigDatas.h"

namespace wk {

// What the gates of all ad formats share.

/// The project has ads switched off.
bool IsAdsRemoved();
/// The remote switch is stored as 1.
bool IsSwitchedOn(RemoteConfigDataEnum key);
/// Writes why a gate refuses, and returns false.
bool Refuse(std::string_view reason);

struct Cooldown {
    std::string_view stamp;
    /// The key of its length in seconds, and the length while none is stored.
    std::string_view delay;
    int fallback;
    std::string_view reason;
};

/// Refuses for the first that still runs. A stamp in the future holds nothing back.
bool HaveElapsed(std::initializer_list<Cooldown> cooldowns);
/// Starts the cooldowns that count from these stamps.
void Stamp(std::initializer_list<std::string_view> stamps);
/// The game has reached the first turn that has interstitials and audio ads.
bool HasReachedAdTurn();

}  // namespace wk
