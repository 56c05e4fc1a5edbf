// The source of chance. One seed gives the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Uniform in [0, 1).
  double next() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }

  // Uniform in [low, high).
  double between(double low, double high) { return low + next() * (high - low); }
  // A whole number from 0 to count - 1.
  int below(int count) { return static_cast<int>(next() * count); }
  bool chance(double probability) { return next() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace engine
