// Loudness as broadcast meters measure it (ITU-R BS.1770), the peaks between the samples, and where the
// energy of a sound lies.
#pragma once

#include <array>

#include "bake/sound/Audio.h"

namespace bake {

/// In LUFS. A sound shorter than the meter's block of 0.4 s is measured as one block of its own length.
double integratedLoudness(const Audio& audio);

/// The loudest block of 0.4 s, stepping by 0.1 s.
double momentaryMaxLoudness(const Audio& audio);

/// In decibels against full scale, of the wave drawn through the samples at four times their rate.
double truePeakDecibels(const Audio& audio);

struct Spectrum {
  /// The edges between the bands, in hertz.
  static constexpr std::array<double, 5> EDGES{150, 600, 2400, 8000, SAMPLE_RATE / 2.0};
  /// Each band's share of the power, the first one from 0 Hz.
  std::array<double, EDGES.size()> shares{};
  /// The centre of gravity of the power, in hertz.
  double centroid = 0;
  /// From 0 for a pure tone to 1 for white noise: the geometric mean of the power between 100 Hz and 10 kHz
  /// over its arithmetic mean.
  double flatness = 0;
};

Spectrum spectrum(const Audio& audio);

}  // namespace bake
