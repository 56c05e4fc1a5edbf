/*
 * Feeds FramePacer frames of made-up lengths and checks how many fixed steps each one yields.
 */
#include <gtest/gtest.h>

#include "engine/FramePacer.h"

namespace engine {
namespace {

TEST(FramePacerTest, AnyDisplayGetsSixtyStepsASecond) {
  for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 100 * hertz; ++frame) steps += pacer.stepsAfter(Seconds(1 / hertz));
    EXPECT_NEAR(steps, 6000, 2) << hertz;
  }
}

TEST(FramePacerTest, AStallIsNotMadeUpForBeyondThreeSteps) {
  FramePacer pacer;
  EXPECT_EQ(pacer.stepsAfter(10s), 3);
  EXPECT_EQ(pacer.stepsAfter(0s), 0);
}

TEST(FramePacerTest, JitterNeverDoublesAStep) {
  FramePacer pacer;
  EXPECT_EQ(pacer.stepsAfter(STEP * 1.9), 1);
  // A plain running sum would carry 0.9 of a step from the 1.9 above and give 2 here, as 0.9 + 1.2
  // = 2.1.
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(pacer.stepsAfter(STEP * (frame % 2 ? 0.8 : 1.2)), 1);
}

}  // namespace
}  // namespace engine
