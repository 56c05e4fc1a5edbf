// A stretch of sound in memory, and the arithmetic of mixing it.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;

std::size_t framesIn(double seconds);
double decibelsToGain(double decibels);

struct Audio {
  int channels = 1;
  /// Interleaved; full scale is 1.
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / channels; }
  double peak() const;

  /// Cuts the end off, or adds silence to it.
  void resize(double seconds) { samples.resize(framesIn(seconds) * channels); }
  void amplify(double gain);
  /// Mixes in a sound with as many channels, growing if need be.
  void add(const Audio& other, double start = 0);
  /// Makes a loop of that length: what rings on past its end is heard over its start.
  void fold(double seconds);
  /// Drops the end from where it can no longer be heard.
  void trimTail();
};

}  // namespace bake
