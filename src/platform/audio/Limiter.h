// Keeps the sum of all the voices under full scale. It hears a peak a moment before it plays it, turns the
// whole mix down just enough as the peak arrives, and lets it back up slowly, so that a crowd of loud effects
// is squeezed instead of clipped.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

class Limiter {
 public:
  // -1 dBFS: what the decoders and the converters after it may add still fits.
  static constexpr float CEILING = 0.89F;
  // 1.5 ms at 44.1 kHz: the delay of everything heard, and how long the gain takes to come down.
  static constexpr std::size_t LOOKAHEAD_FRAMES = 64;
  static constexpr double RELEASE_SECONDS = 0.15;

  Limiter(int sampleRate, int channels);

  // In place, on interleaved samples.
  void process(std::span<float> samples);

 private:
  int channels_;
  double release_;
  // Rings of LOOKAHEAD_FRAMES + 1 entries, which `at_` walks.
  std::vector<float> delayed_;
  std::vector<float> wanted_;
  std::vector<double> smoothed_;
  std::size_t at_ = 0;
  double released_ = 1;
  double smoothedSum_;
};

}  // namespace platform
