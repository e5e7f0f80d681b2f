/*
 * Raises the stored stock of both boosters by the same count, then saves once for the two.
 */
#include "battle/pvp/BoosterInPvp.h"

#include "engine/store/Preferences.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

void AddBoosters(int count) {
    for (const BoosterInPvp booster : {BoosterInPvp::Rocket, BoosterInPvp::Thor}) {
        Prefs().SetInt(StockKey(booster), SaturatedSum(Prefs().GetInt(StockKey(booster)), count));
    }
    Prefs().Save();
}

}  // namespace wk
