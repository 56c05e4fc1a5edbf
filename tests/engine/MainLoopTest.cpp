#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "platform/HeadlessPlatform.h"

namespace engine {
namespace {

TEST(MainLoopTest, InTheBackgroundThePictureIsDrawnOnlyWhenTheWindowHasLostIt) {
  platform::HeadlessPlatform machine;
  Engine engine(machine, 1, {480, 360});
  machine.events = {
      platform::BackgroundEvent{}, std::nullopt, std::nullopt,         platform::ExposeEvent{}, std::nullopt,
      platform::KeyEvent{65},      std::nullopt, platform::QuitEvent{}};
  runMainLoop(engine);
  // The first picture, and the one asked for.
  EXPECT_EQ(machine.framesShown, 2);
  EXPECT_TRUE(machine.events.empty());
}

// A page's loop: one turn for each frame of the display, at the times that the browser gives.
TEST(MainLoopTest, ATurnRunsTheStepsDueAndAfterTheBackgroundOwesNothing) {
  platform::HeadlessPlatform machine;
  Engine engine(machine, 1, {480, 360});
  MainLoop loop(engine);
  const MainLoop::Clock::time_point start;
  const auto at = [&](std::chrono::milliseconds time) {
    const int before = engine.frame();
    loop.tick(start + time);
    return engine.frame() - before;
  };

  EXPECT_EQ(at(0ms), 0);
  EXPECT_EQ(at(17ms), 1);
  EXPECT_EQ(at(2000ms), FramePacer::MOST_STEPS_AT_ONCE);
  machine.events = {platform::BackgroundEvent{}};
  EXPECT_EQ(at(2017ms), 0);
  EXPECT_EQ(at(9000ms), 0);
  machine.events = {platform::ForegroundEvent{}};
  EXPECT_EQ(at(60'000ms), 0);
  EXPECT_EQ(at(60'017ms), 1);
  EXPECT_EQ(machine.framesShown, 4);
}

}  // namespace
}  // namespace engine
