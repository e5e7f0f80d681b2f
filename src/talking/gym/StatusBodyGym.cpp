/*
 * Turns the monster's body ratio into a status, the status into its row of animations, music and
 * marks, and the status again into the judges' verdict. It keeps no state; apart from the chance
 * in Judge, the same input gives the same answer.
 */
#include "talking/gym/StatusBodyGym.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/util/ListExtension.h"

namespace wk {

namespace {

using Clip = AudioClipData;

// Rows stand in the order of StatusBodyGym, whose value is the index, so a new status needs its
// row at the same place.
constexpr std::array<BodyBand, 4> kBands{{
    {"Weak", "GymWeak", 0.25f, 3, {0, 0, 0}, &Clip::weakBGMAudioClip, &Clip::weakEndAudioClip},
    {"Normal", "GymNormal", 0.35f, 3, {2, 3, 2}, &Clip::normalBGMAudioClip, &Clip::normalEndAudioClip},
    {"Strong", "GymStrong", 0.6f, 4, {6, 8, 7}, &Clip::strongBGMAudioClip, &Clip::strongEndAudioClip},
    {"Mighty", "GymMighty", 0.75f, 5, {8, 10, 9}, &Clip::mightyBGMAudioClip, &Clip::mightyEndAudioClip},
}};

/// One day in three, all judges give a point more or all a point less.
int DrawMood() {
    // The upper bound is left out, so this draws 1, 2 or 3. A point more and a point less each
    // come up one time in six.
    const bool isMoody = Random::Range(1, 4) == 1;
    const int mood = Random::Range(0, 2) == 1 ? 1 : -1;
    return isMoody ? mood : 0;
}

}  // namespace

const BodyBand& BandOf(StatusBodyGym status) { return kBands.at(static_cast<std::size_t>(status)); }

StatusBodyGym StatusOfRatio(float ratioStatusBody) {
    constexpr float kNormalFrom = 0.2f;
    constexpr float kStrongFrom = 0.5f;
    constexpr float kMightyFrom = 0.7f;
    // Each limit belongs to the band above it: 0.2 is already Normal and 0.7 already Mighty.
    if (ratioStatusBody < kNormalFrom) return StatusBodyGym::Weak;
    if (ratioStatusBody < kStrongFrom) return StatusBodyGym::Normal;
    return ratioStatusBody < kMightyFrom ? StatusBodyGym::Strong : StatusBodyGym::Mighty;
}

Verdict Judge(StatusBodyGym status) {
    constexpr int kConsolationCoins = 10;
    constexpr int kCoinsPerPoint = 3;
    constexpr int kTopMark = 10;

    Verdict verdict{.points = BandOf(status).baseScores, .coinGetted = kConsolationCoins};
    ListExtension::Shuffle(verdict.points);
    // Leaves before the mood, so a weak body gets three zeros, a score of 0 and the 10 consolation
    // coins.
    if (status == StatusBodyGym::Weak) return verdict;

    const int mood = DrawMood();
    for (int& point : verdict.points) {
        // Strong marks of 6, 8 and 7 with a good mood become 7, 9 and 8: a score of 24 and 72
        // coins. The clamp holds a Mighty 10 at 10.
        point = std::clamp(point + mood, 0, kTopMark);
        verdict.score += point;
    }
    verdict.coinGetted = kCoinsPerPoint * verdict.score;
    return verdict;
}

}  // namespace wk
