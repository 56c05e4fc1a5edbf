/*
 * Covers the mapping of raw gamepad input, the films and the watermark. The gamepad tests call the
 * mapping directly with a source name and a value. The others run a headless session frame by
 * frame at 60 frames a second, and read the name of the current screen or the objects on the stage
 * to see how far a film or a movement has come.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/display/TextField.h"
#include "engine/display/Video.h"
#include "game/GameElements/Bosses/BossEndMovie.h"
#include "game/General/GameData.h"
#include "game/General/PelmoGamepadMap.h"
#include "game/General/Traduction.h"
#include "game/General/Watermark.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/QuickStart.h"
#include "game/States/SplashState.h"

namespace game {
namespace {

using platform::PadControl;
using testing::Contains;
using testing::Optional;
using Traduction::getTrad;

TEST(PelmoGamepadMapTest, EachRawSourceTurnsOnItsControlPastItsThreshold) {
  using enum PelmoGamepadMap::System;
  // The same source can mean different things on the two systems: 0.3 on AXIS_0 is too little on a
  // computer but turns the stick right on Android, and BUTTON_7 is a control on a computer only.
  const std::tuple<PelmoGamepadMap::System, std::string_view, double, std::optional<PadControl>> cases[] = {
      {computer, "AXIS_1", -0.8, PadControl::STICK_LEFT_UP},
      {computer, "AXIS_1", 0.8, PadControl::STICK_LEFT_DOWN},
      {computer, "AXIS_0", 0.3, std::nullopt},
      {android, "AXIS_0", 0.3, PadControl::STICK_LEFT_RIGHT},
      {android, "AXIS_14", -0.3, PadControl::STICK_RIGHT_UP},
      {computer, "BUTTON_7", 1, PadControl::BUTTON_BOTTOM},
      {computer, "BUTTON_14", 1, PadControl::START},
      {computer, "BUTTON_14", 0, std::nullopt},
      {android, "AXIS_16", -1, PadControl::DPAD_UP},
      {android, "AXIS_15", -1, PadControl::DPAD_LEFT},
      {android, "AXIS_17", 1, PadControl::L2},
      {android, "BUTTON_96", 1, PadControl::BUTTON_BOTTOM},
      {android, "BUTTON_7", 1, std::nullopt},
  };
  for (const auto& [system, source, value, control] : cases) {
    EXPECT_EQ(PelmoGamepadMap::controlOf(system, source, value), control) << source << " at " << value;
  }
  for (const auto system : {computer, android}) {
    std::set<PadControl> controls;
    for (const auto& binding : PelmoGamepadMap::layout(system)) {
      // The insertion fails when the control is already in the set, which means that two sources
      // lead to it.
      EXPECT_TRUE(controls.insert(binding.control).second) << "bound twice: " << binding.source;
    }
  }
}

class FilmsTest : public testing::Test {
 protected:
  // The session is a member, so it is already running when the game starts up here.
  FilmsTest() { QuickStart::startUp(); }

  void openSplash() {
    session.open(ScreenId::SplashState, {.video = true});
    session.frames(1);
  }

  drive::Session session;
};

TEST_F(FilmsTest, TheSplashFilmRunsToItsEndUnlessAPressSkipsIt) {
  openSplash();
  const Video& film = *session.app().stage.findVisible<Video>().front();
  const int frames = static_cast<int>(film.duration().count() * 60);
  ASSERT_GT(frames, 60);
  // Frames in the background must not count. For a film of 300 frames, 300 pass in the background
  // and 290 in front, which leaves it 10 short of its end; the 12 after that carry it past.
  session.background();
  session.frames(frames);
  session.foreground();
  session.frames(frames - 10);
  EXPECT_EQ(session.screenName(), "SplashState") << "it stands still in the background";
  session.frames(12);
  EXPECT_EQ(session.screenName(), "MenuState");

  openSplash();
  session.push(PadControl::BUTTON_BOTTOM);
  session.frames(1);
  EXPECT_EQ(session.screenName(), "MenuState");

  // Opened without the film, the screen shows a still picture instead.
  session.open(ScreenId::SplashState);
  session.push(PadControl::BUTTON_BOTTOM);
  session.frames(10);
  EXPECT_EQ(session.screenName(), "SplashState") << "a press does not shorten the picture";
}

TEST_F(FilmsTest, WithoutItsFilmTheIntroGoesStraightToTheTutorial) {
  session.open(ScreenId::SlideState, {.video = true});
  session.frames(2);
  EXPECT_EQ(session.screenName(), "LoaderGameState");
}

TEST_F(FilmsTest, TheEndingFilmShowsItsLinesInTheirWindowsAndEnds) {
  QuickStart::loadMenuAssets();
  int ended = 0;
  auto& movie = session.app().stage.add<BossEndMovie>(film(SplashState::FILM));
  movie.onEnded.add(movie, [&] { ++ended; });
  EXPECT_TRUE(movie.added);
  const auto subtitles = [&] { return drive::visibleTexts(session.app()); };
  // Half a second in, just before the first line; the next 30 frames bring it to one second,
  // inside that line's window.
  session.frames(30);
  EXPECT_THAT(subtitles(), testing::IsEmpty()) << "the first line comes at 0.6 s";
  session.frames(30);
  EXPECT_THAT(subtitles(), Contains(Utils::toUpperCase(getTrad("ending_sub_0"))));
  session.frames(300);
  EXPECT_EQ(ended, 1);

  auto& none = session.app().stage.add<BossEndMovie>(Texture{});
  // The listener is added after the movie is built, so an end reported during construction would
  // be missed. It has to come with the next frame.
  none.onEnded.add(none, [&] { ++ended; });
  EXPECT_FALSE(none.added);
  session.frames(1);
  EXPECT_EQ(ended, 2) << "a missing film ends at once";
}

TEST_F(FilmsTest, TheWatermarkCrossesTheScreenEveryThirtySeconds) {
  session.level(World::Tetris, 1);
  auto& mark = session.app().stage.add<Watermark>();
  const auto& line = dynamic_cast<const TextField&>(mark.getChildAt(0));
  EXPECT_EQ(line.text, getTrad("watermark_test"));
  EXPECT_DOUBLE_EQ(line.x, Main::SCREEN_WIDTH);
  session.frames(15 * 60);
  // The line travels from SCREEN_WIDTH to SCREEN_LEFT - SCREEN_WIDTH, and after 15 of the 30
  // seconds it is at the mean of the two.
  EXPECT_NEAR(line.x, (Main::SCREEN_WIDTH + Main::SCREEN_LEFT - Main::SCREEN_WIDTH) / 2, 1);
  session.frames(15 * 60 + 1);
  EXPECT_NEAR(line.x, Main::SCREEN_WIDTH, 1) << "and again";
}

}  // namespace
}  // namespace game
