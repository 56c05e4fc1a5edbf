/*
 * Steps the engine on a headless machine and checks the order of screen changes, the clock, the
 * stop in the background and the mapping from base area to screen. A logging screen and delayed
 * calls write into one shared log, and each step hands over what was logged since the last, so the
 * expectations read as the exact sequence of events.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/scene/State.h"
#include "platform/HeadlessPlatform.h"
#include "platform/storage/KeyValueStore.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class LoggingState : public State {
 public:
  LoggingState(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~LoggingState() override { note("deleted"); }

  void initialize() override { note("initialized"); }
  void update(Seconds) override { note("updated"); }
  void destroy() override {
    note("destroyed");
    State::destroy();
  }

 private:
  void note(const char* what) { log_.push_back(name_ + " " + what); }

  Log& log_;
  std::string name_;
};

class EngineTest : public testing::Test {
 protected:
  void open(const char* name) { app.setState(std::make_unique<LoggingState>(log, name)); }

  Log step() {
    app.step();
    // Taking the log also empties it, so the next expectation sees just its own step.
    return std::exchange(log, {});
  }

  // The log is declared before the engine and so outlives it: a screen still open at the end
  // writes "deleted" into it while the engine is being destroyed.
  Log log;
  platform::HeadlessPlatform machine;
  Engine app{machine, 1, {480, 360}};
};

TEST_F(EngineTest, AScreenIsReplacedAtTheStartOfTheNextStep) {
  open("a");
  app.juggler.delayCall(app, STEP, [this] { open("b"); });
  EXPECT_THAT(step(), ElementsAre("a initialized", "a updated"));
  app.playing = false;
  // The screen asked for during the first step waits for this one. It is updated although playing
  // was set to false, so a new screen has to start the play again.
  EXPECT_THAT(step(), ElementsAre("a destroyed", "a deleted", "b initialized", "b updated"));
}

TEST_F(EngineTest, TheGlobalClockRunsWhileTheScreenIsNotPlaying) {
  open("a");
  step();
  app.playing = false;
  app.juggler.delayCall(app, STEP, [this] { log.push_back("called"); });
  EXPECT_THAT(step(), ElementsAre("called"));
}

TEST_F(EngineTest, InTheBackgroundAllStandsStillAndTheSaveIsOnDisk) {
  open("a");
  step();
  InputController finger(app.input);
  finger.triggerOn(Action::left);
  platform::KeyValueStore(machine.saveFolder(), "saved").flush();
  app.juggler.delayCall(app, STEP, [this] { log.push_back("called"); });

  app.handle(platform::BackgroundEvent{});
  // Input is tried while in the background as well. After the return neither this action nor the
  // one held from before may still be on.
  finger.triggerOn(Action::right);
  EXPECT_TRUE(std::filesystem::exists(machine.saveFolder().path() / "saved.json"));
  EXPECT_THAT(step(), ElementsAre());

  app.handle(platform::ForegroundEvent{});
  EXPECT_FALSE(app.input.anyOn());
  // The delayed call comes due one step after the return, so the step taken in the background
  // didn't move the clock.
  EXPECT_THAT(step(), ElementsAre("a updated", "called"));
}

TEST_F(EngineTest, TheBaseAreaIsDrawnAndTouchedInTheMiddleOfTheScreen) {
  auto& base = app.stage.add<Quad>(480, 360, WHITE);
  const platform::Bitmap picture = app.render().readPixels();
  // The area of 480 by 360 is drawn at twice its size, 960 by 720, in a picture 1280 wide, which
  // leaves (1280 - 960) / 2 = 160 dark columns on each side. White runs from column 160 to 1119.
  EXPECT_EQ(picture.at(159, 0).red, 0);
  EXPECT_EQ(picture.at(160, 0).red, 255);
  EXPECT_EQ(picture.at(1119, 719).red, 255);
  EXPECT_EQ(picture.at(1120, 719).red, 0);

  Vec2 touched;
  base.onTouch.add(app, [&](const Touch& touch) { touched = touch.position; });
  app.handle(platform::TouchEvent{.x = 180, .y = 40});
  // Touches go the opposite way: (180 - 160) / 2 = 10 and 40 / 2 = 20.
  EXPECT_EQ(touched, (Vec2{10, 20}));
}

}  // namespace
}  // namespace engine
