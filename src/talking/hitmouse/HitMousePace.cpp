/*
 * Pure rules that turn the level, a dice roll and the coins shown so far into the creature, the
 * spawn gap and the hits a coin needs. HitMouseLevel holds the only state here: CountHit feeds it,
 * and its level suits the other functions.
 */
#include "talking/hitmouse/HitMousePace.h"

#include <algorithm>
#include <cmath>

namespace wk {

MouseKind MouseKindFor(int level, int roll) {
    constexpr int kFirstFastLevel = 4;
    constexpr int kHardestLevel = 10;
    constexpr int kEarlyChangersPerLevel = 5;
    constexpr int kLastNormalRoll = 70;
    constexpr int kLastChangerRoll = 90;

    if (level <= 1) return MouseKind::Normal;
    if (level < kFirstFastLevel) {
        // Level 2 gives changers for rolls up to 10, level 3 up to 15.
        return roll <= kEarlyChangersPerLevel * level ? MouseKind::ChangeLine : MouseKind::Normal;
    }
    // The level shifts the roll: at level 4, 1-66 is Normal and 87-100 Speed; from level 10 on,
    // 1-60 and 81-100.
    const int shifted = roll + std::min(level, kHardestLevel);
    if (shifted <= kLastNormalRoll) return MouseKind::Normal;
    return shifted <= kLastChangerRoll ? MouseKind::ChangeLine : MouseKind::Speed;
}

float SecondsBetweenMice(int level) {
    constexpr float kLongest = 2;
    constexpr float kShortest = 0.5f;
    constexpr float kLessPerLevel = 0.18f;
    // Level 9 waits 0.56 s; level 10 would wait 0.38 and is held at 0.5.
    return std::max(kShortest, kLongest - kLessPerLevel * static_cast<float>(level - 1));
}

int HitsForNextCoin(int countCoinShow) {
    constexpr int kHitsForFirstCoin = 2;
    constexpr double kHitPairsPerCoin = 2.5;
    if (countCoinShow == 0) return kHitsForFirstCoin;
    // Rounding up before doubling keeps it even: 1 gives 6, 2 gives 10, 3 gives 16.
    return 2 * static_cast<int>(std::ceil(kHitPairsPerCoin * countCoinShow));
}

void HitMouseLevel::CountHit() {
    constexpr float kProgressPerHit = 0.35f;
    percentUpLevel += kProgressPerHit;
    // Level 1 takes 3 hits (1.05), level 2 takes 6 (2.1). The excess is dropped.
    if (percentUpLevel < static_cast<float>(level)) return;
    ++level;
    percentUpLevel = 0;
}

}  // namespace wk
