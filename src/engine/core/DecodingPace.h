// How long decoding takes, learned from the last few decodes: at the slowest pace among them, in seconds a
// byte, with a fixed part that every piece costs whatever its size, counted as bytes too. Where frames are
// decoded between two frames, on no thread of their own, it tells whether the next will fit the time left.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/Time.h"

namespace engine {

class DecodingPace {
 public:
  explicit DecodingPace(std::size_t fixedBytes) : fixedBytes_(fixedBytes) {}

  void record(std::size_t bytes, Seconds took);
  // Unknown until one is recorded.
  [[nodiscard]] std::optional<Seconds> expected(std::size_t bytes) const;
  // The time that must be left to begin decoding that many bytes: what it is expected to take, at most half a
  // step, so that a large piece is not put off for ever; and none before one has been timed, since timing one
  // is the only way to learn.
  [[nodiscard]] Seconds needed(std::size_t bytes) const;

  // The slower pace of a decoder's first runs is forgotten after so many.
  static constexpr std::size_t REMEMBERED = 8;

 private:
  std::size_t fixedBytes_;
  std::array<double, REMEMBERED> paces_{};  // Seconds a byte, the latest at `recorded_ - 1`.
  std::size_t recorded_ = 0;
};

}  // namespace engine
