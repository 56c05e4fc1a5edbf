/*
 * Advances a Juggler step by step and checks on which step its delayed calls, repeated calls and
 * tweens act. Each is tied to an Owner, whose death must silence it at once, even in the middle of
 * a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Juggler.h"

namespace engine {
namespace {

struct JugglerTest : testing::Test {
  void run(int steps) {
    for (int i = 0; i < steps; ++i) clock.advanceTime(STEP);
  }

  Juggler clock;
  Owner owner;
};

// Rounding errors of 3600 added steps must not move a call to the step before or after.
TEST_F(JugglerTest, ACallComesOnTheExactStepOfItsDelay) {
  for (const int steps : {1, 6, 15, 18, 72, 300, 3600}) {
    bool called = false;
    clock.delayCall(owner, Seconds(steps / 60.0), [&] { called = true; });
    run(steps - 1);
    EXPECT_FALSE(called) << steps;
    run(1);
    EXPECT_TRUE(called) << steps;
  }
}

// The delay takes 30 steps, during which the value becomes 10, so the tween starts from there.
// Halfway through its 60 steps it is at 15, then at 20; the second pass returns to 10, and
// completion is told once, after both.
TEST_F(JugglerTest, ATweenStartsFromTheValueAfterItsDelayAndGoesBackWhenReversed) {
  double value = 0;
  int completions = 0;
  clock.tween(owner, 1s).to(value, 20).delay(0.5s).repeat(2).reverse().onComplete([&] { ++completions; });
  run(30);
  value = 10;
  run(30);
  EXPECT_NEAR(value, 15, 1e-9);
  run(30);
  EXPECT_EQ(value, 20);
  run(100);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(JugglerTest, ARepeatedCallRunsItsCountAndItsRefLapses) {
  int calls = 0;
  const Ref<Tween> call = &clock.repeatCall(
      owner, 0.5s, [&] { ++calls; }, 3);
  // The calls fall on steps 30, 60 and 90, so step 89 has seen two.
  run(89);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(call);
  run(100);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(call);
}

// The purge also drops a call due later in the same step. Those scheduled from the callback wait
// for the next step and run in the order they were added.
TEST_F(JugglerTest, ACallbackMayPurgeTheClockAndScheduleAgain) {
  std::string heard;
  clock.delayCall(owner, 0s, [&] {
    clock.purge();
    for (int i = 0; i < 3; ++i) clock.delayCall(owner, 0s, [&, i] { heard += std::to_string(i); });
  });
  clock.delayCall(owner, 0s, [&] { heard += "purged"; });
  run(1);
  EXPECT_EQ(heard, "");
  run(1);
  EXPECT_EQ(heard, "012");
}

TEST_F(JugglerTest, ACallWhoseOwnerDiesInAnEarlierCallOfTheSameStepNeverRuns) {
  auto doomed = std::make_unique<Owner>();
  std::string heard;
  clock.delayCall(owner, 0s, [&] {
    doomed.reset();
    heard += "killer";
  });
  clock.delayCall(*doomed, 0s, [&] { heard += "doomed"; });
  clock.tween(*doomed, 1s).onUpdate([&] { heard += "tween"; });
  run(3);
  EXPECT_EQ(heard, "killer");
}

TEST_F(JugglerTest, ATweenStopsTheMomentItsOwnerDies) {
  struct Target : Owner {
    double value = 0;
  };
  auto target = std::make_unique<Target>();
  bool completed = false;
  // The value lives inside the owner, so a write after onStart would touch freed memory.
  clock.tween(*target, 0s).to(target->value, 1).onStart([&] { target.reset(); }).onComplete([&] {
    completed = true;
  });
  run(2);
  EXPECT_FALSE(completed);
}

TEST(Easing, CurvesHaveNoJumpsAndTheirKnownMiddles) {
  const std::pair<Ease, double> middles[] = {
      {Ease::linear, 0.5},           {Ease::easeIn, 0.125},          {Ease::easeOut, 0.875},
      {Ease::easeInOut, 0.5},        {Ease::easeInBack, -0.0877},    {Ease::easeOutBack, 1.0877},
      {Ease::easeInOutBack, 0.5},    {Ease::easeOutElastic, 1.0156}, {Ease::easeInBounce, 0.2344},
      {Ease::easeOutBounce, 0.7656},
  };
  for (const auto& [curve, middle] : middles) {
    EXPECT_NEAR(ease(curve, 0.5), middle, 1e-4);
    // Neighbouring points a thousandth apart may differ by 0.02 at most.
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(curve, i / 1000.0), ease(curve, (i + 1) / 1000.0), 0.02);
  }
}

}  // namespace
}  // namespace engine
