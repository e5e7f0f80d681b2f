#pragma once

#include <array>
#include <string>

#include "data/AudioClipData.h"

namespace wk {

enum class StatusBodyGym { Weak, Normal, Strong, Mighty };

/// All that follows from how strong the monster is.
struct BodyBand {
    /// The stem of its animations' names.
    const char* name;
    const char* term;
    /// What one step adds to the repetition gauge.
    float gaugeStep;
    /// The contest's poses are numbered from 2 up to this.
    int lastPose;
    std::array<int, 3> baseScores;
    AudioClip AudioClipData::*contestMusic;
    AudioClip AudioClipData::*closingClip;

    /// Pose 1 is standing.
    std::string Pose(int number = 1) const { return name + std::to_string(number); }
};

const BodyBand& BandOf(StatusBodyGym status);
StatusBodyGym StatusOfRatio(float ratioStatusBody);

struct Verdict {
    std::array<int, 3> points{};
    int score = 0;
    int coinGetted = 0;
};

/// What the three judges of the muscle contest make of such a body today.
Verdict Judge(StatusBodyGym status);

}  // namespace wk
