/*
 * Drives one action from a touch controller and a game pad manager and checks what the game would
 * read in each frame. Both write to the same input, and the helper reads it and then closes the
 * frame, so whatever a test does between two reads falls into a single frame.
 */
#include <gtest/gtest.h>

#include "engine/input/GamePadManager.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using platform::PadControl;
using platform::PadEvent;

class InputTest : public testing::Test {
 protected:
  InputTest() {
    pads.configure(R"({"L2": "shoot", "R2": "shoot", "L3": "nothing", "REFERENCE_1": "A note."})");
  }

  // The phases of "shoot" over the next frames: Started, Held, Ended or a dot.
  std::string phases(int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i, input.endFrame()) {
      if (input.started(Action::shoot)) seen += 'S';
      if (input.held(Action::shoot)) seen += 'H';
      if (input.ended(Action::shoot)) seen += 'E';
      // The dot asks that no action at all is on, so a stray one shortens the string instead of
      // passing for rest.
      if (!input.anyOn() && !input.ended(Action::shoot)) seen += '.';
    }
    return seen;
  }

  Input input;
  InputController touch{input};
  GamePadManager pads{input};
};

TEST_F(InputTest, AnActionStartsIsHeldAndEndsHoweverShortThePress) {
  touch.triggerOn(Action::shoot);
  EXPECT_EQ(phases(3), "SHH");
  touch.triggerOff(Action::shoot);
  EXPECT_EQ(phases(2), "E.");
  touch.triggerOnce(Action::shoot);
  EXPECT_EQ(phases(3), "SE.");
}

TEST_F(InputTest, ALiftAndAPressBetweenTwoFramesStartAgain) {
  touch.triggerOn(Action::shoot);
  phases(2);
  touch.triggerOff(Action::shoot);
  touch.triggerOn(Action::shoot);
  EXPECT_EQ(phases(2), "SH");
}

TEST_F(InputTest, ChannelsAreApartAndADeadControllerLetsGo) {
  {
    InputController second(input, 1);
    second.triggerOn(Action::shoot);
    EXPECT_TRUE(input.started(Action::shoot, 1));
    EXPECT_FALSE(input.anyOn(0));
    // Asked without a channel, the input also answers for channel 1.
    EXPECT_EQ(phases(2), "SH");
  }
  EXPECT_EQ(phases(2), "E.");
}

TEST_F(InputTest, AnActionLastsUntilItsLastControlIsReleased) {
  pads.handle(PadEvent{0, PadControl::L2, true});
  EXPECT_EQ(phases(1), "S");
  pads.handle(PadEvent{0, PadControl::R2, true});
  pads.handle(PadEvent{0, PadControl::L2, false});
  EXPECT_EQ(phases(1), "H");
  pads.handle(PadEvent{0, PadControl::R2, false});
  // L3 stays down to the end, yet the second frame is a dot: its binding starts no action.
  pads.handle(PadEvent{0, PadControl::L3, true});
  EXPECT_EQ(phases(2), "E.");
}

TEST_F(InputTest, WhatWasHeldThroughAResetNeitherActsNorEnds) {
  pads.handle(PadEvent{0, PadControl::L2, true});
  phases(2);
  input.resetActions();
  EXPECT_EQ(phases(1), ".");
  // This release belongs to a press from before the reset, so no end may show.
  pads.handle(PadEvent{0, PadControl::L2, false});
  EXPECT_EQ(phases(1), ".");

  pads.handle(PadEvent{0, PadControl::L2, true});
  EXPECT_EQ(phases(2), "SH");
  // Unplugging the pad during a hold drops the action without an end.
  pads.handle(platform::PadConnectionEvent{0, false});
  EXPECT_EQ(phases(1), ".");
}

}  // namespace
}  // namespace engine
