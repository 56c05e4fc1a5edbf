/*
 * Turns timed decodes into seconds a byte, and the slowest of those back into a forecast for the
 * next piece.
 */
#include "engine/core/DecodingPace.h"

#include <algorithm>

namespace engine {

void DecodingPace::record(std::size_t bytes, Seconds took) {
  // The index wraps round, so the ninth record overwrites the first.
  paces_[recorded_++ % REMEMBERED] = took.count() / static_cast<double>(bytes + fixedBytes_);
}

std::optional<Seconds> DecodingPace::expected(std::size_t bytes) const {
  if (recorded_ == 0) return std::nullopt;
  // Only slots already filled are searched.
  const double slowest = *std::max_element(paces_.begin(), paces_.begin() + std::min(recorded_, REMEMBERED));
  return Seconds(slowest * static_cast<double>(bytes + fixedBytes_));
}

Seconds DecodingPace::needed(std::size_t bytes) const {
  return std::min(expected(bytes).value_or(Seconds::zero()), STEP / 2);
}

}  // namespace engine
