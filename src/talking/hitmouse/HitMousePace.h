#pragma once

namespace wk {

/// How hit-the-mouse gets harder.
enum class MouseKind { Normal, ChangeLine, Speed };

/// The creature for a `roll` from 1 to 100.
MouseKind MouseKindFor(int level, int roll);
float SecondsBetweenMice(int level);
/// The number of creatures struck at which the next coin is offered.
int HitsForNextCoin(int countCoinShow);

/// The difficulty, which rises more slowly with every level.
struct HitMouseLevel {
    int level = 1;
    float percentUpLevel = 0;

    void CountHit();
};

}  // namespace wk
