#include <gtest/gtest.h>

#include "engine/core/DecodingPace.h"

namespace engine {
namespace {

constexpr std::size_t HEADERS = 4096;

// The slowest of the last few decodes sets the pace, by the bytes of a piece and its fixed part; a slow one
// is forgotten after as many faster ones as are remembered.
TEST(DecodingPaceTest, ExpectsTheSlowestPaceOfTheLastDecodes) {
  DecodingPace pace(HEADERS);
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

// What a piece is expected to take must be left to begin it, but half a step at most, and nothing before
// any has been timed.
TEST(DecodingPaceTest, NeedsHalfAStepAtMost) {
  DecodingPace pace(HEADERS);
  EXPECT_EQ(pace.needed(100 * HEADERS), Seconds::zero());
  pace.record(0, 1ms);
  EXPECT_NEAR(pace.needed(HEADERS).count(), 2e-3, 1e-12);
  EXPECT_EQ(pace.needed(100 * HEADERS), STEP / 2);
}

}  // namespace
}  // namespace engine
