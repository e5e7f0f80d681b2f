#pragma once

namespace wk {

enum class BoosterInPvp { Rocket, Thor };

/// The preference that holds how many the player has.
constexpr const char* StockKey(BoosterInPvp booster) {
    return booster == BoosterInPvp::Rocket ? "Rocket_count" : "Thor_count";
}

/// Adds to the stock of every booster, and saves.
void AddBoosters(int count);

}  // namespace wk
