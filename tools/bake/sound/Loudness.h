// Brings sounds to a chosen loudness, as the ear judges it, without letting them clip.
#pragma once

#include "bake/core/Error.h"
#include "bake/sound/Audio.h"

namespace bake {

enum class Measure {
  /// As broadcast meters do, in LUFS, with the peaks kept from clipping: how an effect is balanced
  /// against the others.
  integrated,
  /// The mean of all but the pauses: how the voices of a piece of music are balanced.
  sustained,
};

/// `decibels` is relative to full scale, for each channel. Silence is an error.
void setLoudness(const Place& source, Audio& audio, double decibels, Measure measure);

/// Ducks smoothly around the peaks that are too close to full scale. The end of the sound is taken to meet
/// its start, so a loop stays seamless.
void limitPeaks(Audio& audio);

}  // namespace bake
