#include <chrono>

#include <gtest/gtest.h>

#include "drive/Bench.h"

namespace drive {
namespace {

using std::chrono::milliseconds;

// What a frame's work after it adds to the slowest frame: only what ran past the frame's step, and none of
// what the frame itself ran past it.
TEST(BenchOverrun, CountsOnlyTheWorkAfterAFrameThatRanPastItsStep) {
  const std::chrono::steady_clock::time_point frame{};
  const auto stepEnds = frame + milliseconds(16);
  struct Case {
    int began, ended;  // Milliseconds from the frame's start.
    double overrun;    // Milliseconds.
  };
  for (const Case& each :
       {Case{10, 14, 0}, Case{10, 16, 0}, Case{10, 19, 3}, Case{18, 18, 0}, Case{18, 20, 2}}) {
    EXPECT_DOUBLE_EQ(
        overrun(stepEnds, frame + milliseconds(each.began), frame + milliseconds(each.ended)) * 1000,
        each.overrun)
        << "work from " << each.began << " to " << each.ended << " ms";
  }
}

}  // namespace
}  // namespace drive
