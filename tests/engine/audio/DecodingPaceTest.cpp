#include <gtest/gtest.h>

#include "engine/audio/DecodingPace.h"

namespace engine {
namespace {

constexpr std::size_t HEADERS = DecodingPace::HEADER_BYTES;

// The slowest of the last few decodes sets the pace, by the bytes of a file and its headers; a slow one is
// forgotten after as many faster ones as are remembered.
TEST(DecodingPaceTest, ExpectsTheSlowestPaceOfTheLastDecodes) {
  DecodingPace pace;
  EXPECT_FALSE(pace.expected(1000)) << "nothing timed yet";

  pace.record(HEADERS, 1ms);  // 1 ms for twice the headers.
  EXPECT_NEAR(pace.expected(3 * HEADERS)->count(), 2e-3, 1e-12);
  EXPECT_NEAR(pace.expected(0)->count(), 0.5e-3, 1e-12) << "the headers alone";

  for (std::size_t fast = 1; fast < DecodingPace::REMEMBERED; ++fast) {
    pace.record(7 * HEADERS, 2ms);  // 1 ms for four times the headers.
    EXPECT_NEAR(pace.expected(3 * HEADERS)->count(), 2e-3, 1e-12) << "the slow one still counts";
  }
  pace.record(7 * HEADERS, 2ms);
  EXPECT_NEAR(pace.expected(3 * HEADERS)->count(), 1e-3, 1e-12) << "the slow one forgotten";
}

}  // namespace
}  // namespace engine
