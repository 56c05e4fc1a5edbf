// How long a device takes to decode an effect, learned from the last few that it decoded: at the slowest
// pace among them, in seconds a byte of the file, with a fixed part for the headers that every file has.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/Time.h"

namespace engine {

class DecodingPace {
 public:
  void record(std::size_t bytes, Seconds took);
  // Unknown until one is recorded.
  [[nodiscard]] std::optional<Seconds> expected(std::size_t bytes) const;

  // What the headers of a file cost to read, as bytes of its sound would: the decoder's tables, set up again
  // for each file, make a file's first kilobytes the dearest.
  static constexpr std::size_t HEADER_BYTES = 4096;
  // The slower pace of a decoder's first runs is forgotten after so many.
  static constexpr std::size_t REMEMBERED = 8;

 private:
  std::array<double, REMEMBERED> paces_{};  // Seconds a byte, the latest at `recorded_ - 1`.
  std::size_t recorded_ = 0;
};

}  // namespace engine
