#include "battle/pvp/BoosterInPvp.h"

#include "engine/store/Preferences.h"

namespace wk {

void AddBoosters(int count) {
    for (const BoosterInPvp booster : {BoosterInPvp::Rocket, BoosterInPvp::Thor}) {
        Prefs().SetInt(StockKey(booster), Prefs().GetInt(StockKey(booster)) + count);
    }
    Prefs().Save();
}

}  // namespace wk
