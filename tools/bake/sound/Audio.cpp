/*
 * Mixes, loops and trims sound held as interleaved samples, where positions in seconds become
 * whole frames times the channel count so that channels stay aligned.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double INAUDIBLE_DECIBELS = -50;
constexpr double TAIL_FADE_SECONDS = 0.005;

}  // namespace

// Rounds to the nearest frame; `seconds` must not be negative, as the count is unsigned.
std::size_t framesIn(double seconds) { return std::lround(seconds * SAMPLE_RATE); }

// Gains apply to amplitude, so -20 dB is 0.1.
double decibelsToGain(double decibels) { return std::pow(10, decibels / 20); }

double Audio::peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Audio::amplify(double gain) {
  for (float& sample : samples) sample *= gain;
}

void Audio::add(const Audio& other, double start) {
  const std::size_t offset = framesIn(start) * channels;
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Audio::fold(double seconds) {
  const std::size_t length = framesIn(seconds) * channels;
  // With a length of 4, sample 9 lands on 1. `seconds` must cover at least one frame, as the
  // length is the divisor.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  // Also pads a shorter sound with silence.
  samples.resize(length);
}

void Audio::trimTail() {
  const double floor = peak() * decibelsToGain(INAUDIBLE_DECIBELS);
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
  // Cuts back to a whole frame: with two channels, 7 becomes 6.
  samples.resize(end - end % channels);

  const std::size_t fade = std::min(samples.size(), framesIn(TAIL_FADE_SECONDS) * channels);
  // Runs backwards from the last sample, which becomes 0.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

}  // namespace bake
