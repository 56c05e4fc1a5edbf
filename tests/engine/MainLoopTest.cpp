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

}  // namespace
}  // namespace engine
