#include <gmock/gmock.h>

#include "drive/Session.h"
#include "game/States/NavigationStates/CreditsState.h"

namespace game {
namespace {

using platform::PadControl;

class CreditsStateTest : public testing::Test {
 protected:
  static constexpr double START = 300;

  CreditsStateTest() { session.open(ScreenId::CreditsState); }

  const Sprite& roll() { return session.screen<CreditsState>().imgCredits; }

  // After a frame for the input to arrive.
  double riseInASecond() {
    session.frames(1);
    const double before = roll().y;
    session.frames(60);
    return before - roll().y;
  }

  drive::Session session;
};

TEST_F(CreditsStateTest, TheRollRisesAndStartsAgainWhenItHasLeft) {
  EXPECT_EQ(riseInASecond(), 45);
  session.until([&] { return roll().bounds().bottom() < 0.75; });
  session.frames(1);
  EXPECT_EQ(roll().y, START);
}

TEST_F(CreditsStateTest, HeldKeysRunItButNotBelowItsStart) {
  session.press(PadControl::DPAD_DOWN);
  EXPECT_EQ(riseInASecond(), 210);
  session.release(PadControl::DPAD_DOWN);
  EXPECT_EQ(riseInASecond(), 45);
  session.press(PadControl::DPAD_UP);
  session.frames(120);
  EXPECT_EQ(roll().y, START);
}

TEST_F(CreditsStateTest, AFingerHoldsItAgainstTheKeysAndDragsItAnywhere) {
  session.down(0, {640, 620});
  session.frames(1);
  session.press(PadControl::DPAD_DOWN);
  session.move(0, {640, 700});
  EXPECT_EQ(riseInASecond(), 0);
  EXPECT_NEAR(roll().y, START + 40, 1);
  session.release(PadControl::DPAD_DOWN);
  session.up(0);
  EXPECT_EQ(riseInASecond(), 45);
}

}  // namespace
}  // namespace game
