/*
 * Plays clips of the squares atlas on a Juggler and checks the frame shown and the step on which
 * each clip ends. The fixture's animation starts with blink, three frames long, and its
 * completions are logged in ends.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Missing.h"
#include "engine/display/AnimationSequence.h"
#include "engine/display/DisplayFixtures.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Animations : testing::Test {
  Animations() {
    // An entry such as "blink at 6" holds the clip and the clock's time, rounded to whole steps.
    animation.onAnimationComplete.add(animation, [this](std::string_view clip) {
      ends.push_back(fmt::format("{} at {}", clip, std::lround(juggler.elapsedTime() / STEP)));
    });
  }

  Juggler juggler;
  AnimationSequence animation{juggler, squaresAtlas(), "blink"};
  std::vector<std::string> ends;
};

TEST_F(Animations, PlayedOnceEndAfterTheirLastFrameAndStayOnIt) {
  std::vector<int> frames;
  for (int step = 0; step < 8; ++step, advance(juggler, 1)) frames.push_back(animation.currentFrame());
  // Each frame lasts two steps, so three end at step 6.
  EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 2, 2, 2, 2));
  advance(juggler, 20);
  EXPECT_THAT(ends, ElementsAre("blink at 6"));
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(Animations, ReportEveryPassOfALoopWithoutDrift) {
  // A frame now takes three steps and a pass nine: 1000 passes end exactly at step 9000.
  animation.fps = 20;
  animation.play("blink", true);
  advance(juggler, 9000);
  ASSERT_EQ(ends.size(), 1000U);
  EXPECT_EQ(ends.back(), "blink at 9000");
}

TEST_F(Animations, CanBeChainedFromTheirCompletion) {
  animation.onAnimationComplete.addOnce(animation, [this](std::string_view) { animation.play("red"); });
  advance(juggler, 20);
  EXPECT_THAT(ends, ElementsAre("blink at 6", "red at 8"));
  EXPECT_EQ(animation.width(), 8);
}

TEST_F(Animations, CanBePausedAndSetToAFrame) {
  // A frame past the end becomes the last one, which has two steps left to run after the ten
  // paused.
  animation.setCurrentFrame(99);
  animation.pause();
  advance(juggler, 10);
  animation.resume();
  advance(juggler, 10);
  EXPECT_THAT(ends, ElementsAre("blink at 12"));
}

TEST_F(Animations, PlayAgainAfterTheirClockWasPurged) {
  juggler.purge();
  // The purge took the animation off the clock; play puts it back.
  animation.play("blink");
  advance(juggler, 6);
  EXPECT_THAT(ends, ElementsAre("blink at 6"));
}

TEST_F(Animations, ThatAreMissingFailATestButStillEndInTheGame) {
  setMissingPolicy(MissingPolicy::fail);
  EXPECT_THROW(animation.play("nothing"), MissingAsset);
  setMissingPolicy(MissingPolicy::logOnce);
  animation.play("nothing");
  advance(juggler, 10);
  EXPECT_THAT(ends, ElementsAre("nothing at 2"));
}

}  // namespace
}  // namespace engine
