// Brings sounds to a chosen loudness, as the ear judges it, without letting them clip.
#pragma once

#include "bake/core/Error.h"
#include "bake/sound/Audio.h"

namespace bake {

enum class Measure {
  /// The loudest tenth of a second: how an effect strikes the ear.
  burst,
  /// The mean of all but the pauses: how music does.
  sustained,
};

/// `decibels` is relative to full scale, for each channel. Silence is an error.
void setLoudness(const Place& source, Audio& audio, double decibels, Measure measure);

/// Ducks smoothly around the peaks that are too close to full scale. The end of the sound is taken to meet
/// its start, so a loop stays seamless.
void limitPeaks(Audio& audio);

}  // namespace bake
