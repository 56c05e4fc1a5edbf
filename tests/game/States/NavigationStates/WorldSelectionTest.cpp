/*
 * Works the world carousel and the level grid by taps, swipes and pad presses, and checks where
 * each leads. A test sets progress in `GameData`, opens a screen on a chosen world, acts, and
 * reads the outcome from visible texts, sounds, `worldToDisplay` or the screen's name. Entering a
 * level is judged by what its loading screen is about to load; no level is played. Taps wait for
 * the screen to settle, but direct calls on `session` do not, so frames are run by hand after
 * those.
 */
#include <gmock/gmock.h>

#include "game/States/LoaderStates/Loaders.h"
#include "game/States/NavigationStates/MenuFixture.h"

namespace game {
namespace {

using namespace testing;

class WorldSelectionTest : public MenuFixture {
 protected:
  // Run on top of the settling after the tap or confirm that starts an unlock, before the opened
  // world's texts are checked.
  static constexpr int UNLOCK_FRAMES = 132;

  void openCarousel(World world) { openOnWorld(ScreenId::UniverseState, world); }
  void tapMiddle() { tapAt(Main::SCREEN_CENTER); }
  // Levels 1 to 10 lie in two rows of five. Level 7 is in column 6 % 5 = 1 of the lower row, so
  // the tap lands at 56 + 92 = 148, 243.
  void tapLevel(int level) { tapAt({56.0 + 92 * ((level - 1) % 5), level > 5 ? 243.0 : 133.0}); }
  // Asks for the loading screen as the current one, so call it only once a level has been chosen.
  [[nodiscard]] std::pair<World, int> loading() const {
    const auto& loader = session.screen<LoaderGameState>();
    return {loader.worldToGo, loader.levelToGo};
  }
};

TEST_F(WorldSelectionTest, TheRoadFromTheTutorialToTheFirstLevel) {
  data().worldToDisplay = 1;
  session.open(ScreenId::UniverseState, {.animateWorldAnyway = true});
  EXPECT_THAT(texts(), Contains("BOOT SECTOR"));
  back();
  session.frames(60);
  EXPECT_THAT(session.takeSounds(), Contains("world_select").Times(1));
  EXPECT_THAT(texts(), IsSupersetOf({"BLOCKGRAD", "?? / ??", "3 / 246"}));

  tapMiddle();
  // The data opens at once, while the animation has still to run.
  EXPECT_TRUE(data().isLevelUnlocked(World::Tetris, 1));
  // This tap and the back after it come during the unlock, and neither may leave the carousel.
  tapMiddle();
  back();
  EXPECT_EQ(session.screenName(), "UniverseState") << "the unlock cannot be cut short";
  session.frames(UNLOCK_FRAMES);
  EXPECT_THAT(texts(), Contains("0 / 30"));

  tapMiddle();
  // Level 2 is still locked, so the grid must stay; the same kind of tap on level 1 then starts
  // loading.
  tapLevel(2);
  EXPECT_EQ(session.screenName(), "WorldState");
  tapLevel(1);
  EXPECT_EQ(loading(), std::pair(World::Tetris, 1));
  EXPECT_FALSE(Main::menuMusicIsPlaying);

  // After a restart the unlock can only come from what was saved.
  session.restart();
  QuickStart::startUp();
  EXPECT_TRUE(data().isLevelUnlocked(World::Tetris, 1));
}

TEST_F(WorldSelectionTest, AWorldOneStarShortStaysLocked) {
  // Four levels at 3 stars and one at 2 make 14; raising the fifth to 3 below makes the 15 that
  // open the next world.
  for (int level = 1; level <= 5; ++level)
    data().setLevelStars(World::Tetris, level, level < 5 ? 3 : 2, false);
  openCarousel(World::Arkanoid);
  tapMiddle();
  EXPECT_THAT(session.takeSounds(), Contains("world_deny"));
  EXPECT_FALSE(data().isLevelUnlocked(World::Arkanoid, 1));

  // The stars change while the carousel is open, so the lock has to be judged anew at each
  // attempt.
  data().setLevelStars(World::Tetris, 5, 3, false);
  confirm();
  EXPECT_TRUE(data().isLevelUnlocked(World::Arkanoid, 1));
}

TEST_F(WorldSelectionTest, TheLastWorldNeedsAllEightBossesWhateverTheStars) {
  for (const World world : ARCADE_WORLDS) {
    // Pong alone is left out, so its boss is the one missing; a single star on its level 10 is
    // enough below.
    if (world != World::Pong) data().raiseWorld(world, 3, 1);
  }
  openCarousel(World::Boss);
  confirm();
  EXPECT_THAT(texts(), IsSupersetOf({"???", "? / ?"}));

  data().setLevelStars(World::Pong, 10, 1, false);
  confirm();
  session.frames(UNLOCK_FRAMES);
  EXPECT_THAT(texts(), IsSupersetOf({"THE CORE", "0 / 3"}));
  // This world has no grid in between: confirming it on the carousel goes straight to loading its
  // level.
  confirm();
  EXPECT_EQ(loading(), std::pair(World::Boss, 1));
}

TEST_F(WorldSelectionTest, SwipesSideTapsAndKeysOnlyMoveTheStrip) {
  openCarousel(World::Electronic);
  // There is no world to the left of this one, so the press must be silent.
  push(Pad::DPAD_LEFT);
  EXPECT_THAT(session.takeSounds(), IsEmpty());

  session.down(0, {760, 360});
  // The finger goes from 760 to 510 in ten steps, a frame for each, and the strip must move by one
  // world only.
  for (int step = 1; step <= 10; ++step) {
    session.move(0, {760.0 - 25 * step, 360});
    session.frames(1);
  }
  session.up(0);
  session.frames(60);
  EXPECT_EQ(data().worldToDisplay, 1);

  // The side tap goes from world 1 to 2, and the pad press from 2 to 3.
  tapAt(Main::SCREEN_CENTER + Vec2{220, 0});
  push(Pad::DPAD_RIGHT);
  EXPECT_EQ(data().worldToDisplay, 3);
  EXPECT_THAT(session.takeSounds(), Each(AnyOf("world_select", "button_click1")));
}

TEST_F(WorldSelectionTest, KeysDoNotReachAScreenUnderAPopUp) {
  data().unlockAll();
  for (const ScreenId screen : {ScreenId::UniverseState, ScreenId::WorldState}) {
    for (const auto* opener : {"btn_stores_small", "btn_rateme"}) {
      openOnWorld(screen, World::Pacman);
      tap(opener);
      push(Pad::DPAD_RIGHT);
      confirm();
      back();
      EXPECT_EQ(session.screenName(), toText(screen)) << opener;
      // Had the press to the right reached the carousel, this would be one higher.
      EXPECT_EQ(data().worldToDisplay, numberOf(World::Pacman));
      EXPECT_TRUE(shows("btn_back"));
    }
  }
}

TEST_F(WorldSelectionTest, TheGridShowsRecordsAndConfirmStartsThePreselectedLevel) {
  for (int level = 1; level <= 7; ++level) data().unlockLevel(World::Pong, level, false);
  data().setLevelStars(World::Pong, 2, 2, false);
  data().setLevelScore(World::Pong, 2, 4280);

  openOnWorld(ScreenId::WorldState, World::Pong);
  EXPECT_THAT(texts(), IsSupersetOf({"PADDLE COURT", "04280", "00000", "7", "2 / 30", "5 / 246"}));
  EXPECT_THAT(texts(), Not(Contains("8")));
  // With no level preselected, the highest unlocked one starts.
  confirm();
  EXPECT_EQ(loading(), std::pair(World::Pong, 7));

  openOnWorld(ScreenId::WorldState, World::Pong, {.selectedLevel = 3});
  // Pressing right does not move the choice: level 3 still starts.
  push(Pad::DPAD_RIGHT);
  confirm();
  EXPECT_EQ(loading(), std::pair(World::Pong, 3));
}

TEST_F(WorldSelectionTest, BackAlwaysLeadsToTheCarouselAndThenToTheMainMenu) {
  // The grid is opened with the credits as its `backClass`, yet its back button must lead to the
  // carousel.
  openOnWorld(ScreenId::WorldState, World::Tetris, {.backClass = ScreenId::CreditsState});
  tap("btn_back");
  tap("btn_achievements");
  back();
  EXPECT_EQ(session.screenName(), "UniverseState");
  back();
  EXPECT_EQ(session.screenName(), "MenuState");
}

// Each world's grid lies on a board of its own colours: no two of the eight look alike on the whole.
TEST_F(WorldSelectionTest, EachWorldsGridHasABoardOfItsOwnColours) {
  constexpr double LEAST_APART = 8;  // Of 255, in the mean of a channel over the whole screen.
  std::vector<std::array<double, 3>> means;
  for (const World world : ARCADE_WORLDS) {
    openOnWorld(ScreenId::WorldState, world);
    const platform::Bitmap seen = session.picture();
    std::array<double, 3> sum{};
    for (const platform::Rgba pixel : seen.pixels) {
      sum[0] += pixel.red;
      sum[1] += pixel.green;
      sum[2] += pixel.blue;
    }
    for (double& channel : sum) channel /= static_cast<double>(seen.pixels.size());
    // Only earlier worlds are compared, so each pair is checked once. `means` is filled in the
    // order of `ARCADE_WORLDS`, which lets `other` index both.
    for (std::size_t other = 0; other < means.size(); ++other) {
      double apart = 0;
      // The widest gap of the three channels counts: gaps of 3, 0 and 10 give 10, which passes.
      for (std::size_t channel = 0; channel < 3; ++channel)
        apart = std::max(apart, std::abs(sum.at(channel) - means[other].at(channel)));
      EXPECT_GT(apart, LEAST_APART) << toText(world) << " and " << toText(ARCADE_WORLDS.at(other));
    }
    means.push_back(sum);
  }
}

}  // namespace
}  // namespace game
