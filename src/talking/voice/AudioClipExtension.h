#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace wk {

/// Cuts and amplifies recorded clips. Every result is a new clip with the source's channels and frequency.
namespace AudioClipExtension {

enum class TypeTrim { Start, End, All };

inline constexpr int kToTheEnd = -1;

/// Both positions are included, and are brought inside the clip.
AudioClip TrimFromTo(const AudioClip& clip, int positionFrom, int positionTo);
/// Drops runs of samples that are exactly 0. A clip of only zeros stays whole.
AudioClip TrimSilence(const AudioClip& clip, TypeTrim typeTrim);
/// The index of the last sample that is not 0, or the last index when all are.
int GetPositionStartSilenceFromEnd(std::span<const float> samples);
/// Multiplies every sample by `percent`. A sample taken past full scale is held at full scale, so that it does not
/// wrap round into a crack.
AudioClip ChangeVolumnAudioClip(const AudioClip& clip, float percent);

}  // namespace AudioClipExtension

}  // namespace wk
