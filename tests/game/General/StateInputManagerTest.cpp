/*
 * Checks which calls a screen receives from the pad, the back button and a trip to the background,
 * and when the pointer hides. The screens are recorders that turn each call into a text such as
 * "right@33", the number being the frames updated so far. InputTest opens one of them in a
 * headless session, the test presses, holds or releases controls while stepping frames, and the
 * list of calls is compared whole, so that order, timing and unwanted calls are all covered.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "game/States/QuickStart.h"
#include "game/States/ScreenRoles.h"

namespace game {
namespace {

using enum platform::PadControl;
using testing::ElementsAre;

// Writes down each call with the frame on which it came.
struct Recorder : State {
  // Counts at the update, so a call that comes before the first update is noted at frame 0.
  void update(Seconds) override { ++frame; }
  void note(std::string_view call) { calls.push_back(fmt::format("{}@{}", call, frame)); }

  int frame = 0;
  std::vector<std::string> calls;
};

// Its kind is what keys() answers, so one class can stand for each sort of menu.
struct Menu final : Recorder, MenuRole {
  explicit Menu(Keys kind) : kind(kind) {}
  Keys keys() const override { return kind; }
  void mobileBackBtnPressed() override { note("back"); }
  void pressEscapeWithKeyboard(bool) override { note("escape"); }
  void pressRightWithKeyboard() override { note("right"); }
  void pressDownWithKeyboard() override { note("down"); }
  void endDownWithKeyboard() override { note("endDown"); }

  Keys kind;
};

struct Level final : Recorder, LevelRole {
  void pressEscapeWithKeyboard(int) override { note("escape"); }
  void pressBackWithKeyboard(int) override { note("back"); }
  void pressEnterWithKeyboard(int, bool enter) override { note(enter ? "start" : "shoot"); }
  void endEnterWithKeyboard() override { note("end"); }
  void pressUpWithKeyboard(int) override { note("up"); }
  void pressDownWithKeyboard(int) override { note("down"); }
  void pressRightWithKeyboard(int) override { note("right"); }
  void pressLeftWithKeyboard(int) override { note("left"); }
  // With mayPause false the level ignores the request and goes on reporting that it is not paused.
  void pause(Seconds) override { paused = mayPause; }
  bool isPausedOrParalyzed() const override { return paused; }
  void cameBackFromDeactivated() override { note("cameBack"); }
  void showAchievement(std::string_view, std::string_view) override {}

  bool mayPause = true;
  bool paused = false;
};

class InputTest : public testing::Test {
 protected:
  // The state has to settle before screen() can return the new one. The reference is good only
  // until another screen is shown, so loops take a new one each round.
  template <class T, class... Args>
  T& show(Args... args) {
    QuickStart::startUp();
    Main::open<T>(args...);
    session.app().settleState();
    return session.screen<T>();
  }

  drive::Session session;
};

TEST_F(InputTest, AHeldDirectionRepeatsInAMenu) {
  const Menu& menu = show<Menu>(Menu::Keys::menu);
  session.press(DPAD_RIGHT);
  session.frames(60);
  // The first repeat comes after 33 frames and the next ones every 11. The one after would fall at
  // 66, beyond the 60 frames held.
  EXPECT_THAT(menu.calls, ElementsAre("right@0", "right@33", "right@44", "right@55"));
}

TEST_F(InputTest, EachKindOfMenuHasItsOwnWayBack) {
  using Calls = std::vector<std::string>;
  // The push lasts two frames, hence the back button at 2. The same pad button gives escape alone
  // on the main menu, escape and back on a plain menu, and back alone with no keys.
  for (const auto& [keys, expected] : {std::pair{Menu::Keys::mainMenu, Calls{"escape@0", "back@2"}},
                                       {Menu::Keys::menu, Calls{"escape@0", "back@0", "back@2"}},
                                       {Menu::Keys::none, Calls{"back@0", "back@2"}}}) {
    const Menu& menu = show<Menu>(keys);
    session.push(BUTTON_RIGHT);
    session.back();
    EXPECT_EQ(menu.calls, expected);
  }
  // Counted over all three menus: the six presses make five clicks.
  EXPECT_THAT(session.takeSounds(), testing::AllOf(testing::SizeIs(5), testing::Each("button_click1")));
}

TEST_F(InputTest, AScrollingScreenHearsEveryHeldFrameAndTheRelease) {
  const Menu& credits = show<Menu>(Menu::Keys::scroll);
  session.press(DPAD_DOWN);
  session.frames(3);
  session.release(DPAD_DOWN);
  session.frames(2);
  // The frame of the press itself gives no call. The two frames stepped after the release show
  // that its end is told only once.
  EXPECT_THAT(credits.calls, ElementsAre("down@1", "down@2", "endDown@3"));
}

TEST_F(InputTest, InALevelHoldingUpHidesLeftAndRightButHoldingDownDoesNot) {
  const Level& level = show<Level>();
  session.press(DPAD_UP);
  session.frames(1);
  session.push(DPAD_RIGHT);
  session.push(START);
  session.release(DPAD_UP);
  session.press(DPAD_DOWN);
  session.frames(1);
  session.push(DPAD_LEFT);
  session.back();
  // The right pushed at frame 1 is missing because up was held, whereas left gets through at 6
  // with down held. START still works with up held: its press comes at 3 and its end at 4. The
  // back button at the end adds no call to a level in play.
  EXPECT_THAT(level.calls, ElementsAre("up@0", "start@3", "end@4", "down@5", "left@6"));
}

TEST_F(InputTest, SoundsResumeAfterTheBackgroundOnlyIfTheLevelDidNotPause) {
  for (const bool mayPause : {false, true}) {
    Level& level = show<Level>();
    level.mayPause = mayPause;
    Main::playSound("fx_invulnerability");
    session.background();
    session.foreground();
    // A level that paused keeps its sounds stopped and gets one call on its return; one that did
    // not pause has them playing again and gets none.
    EXPECT_EQ(session.app().sound.soundIsPlaying("fx_invulnerability"), !mayPause);
    EXPECT_EQ(level.calls.size(), mayPause ? 1U : 0U);
  }
}

TEST_F(InputTest, ThePointerHidesAfterThreeQuietSeconds) {
  show<Recorder>();
  session.app().handle(platform::MouseEvent{});
  // Three seconds are 180 frames: the pointer is still there after 179 and goes with the next.
  session.frames(179);
  EXPECT_TRUE(session.machine.pointerShown);
  session.frames(1);
  EXPECT_FALSE(session.machine.pointerShown);
}

}  // namespace
}  // namespace game
