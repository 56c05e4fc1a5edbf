/*
 * Opens the power-up and skin galleries, the ranking and the leaderboards in a test session,
 * steers them with pad presses and counted frames, and reads back the visible texts, the saved
 * data and the name of the current screen. Gallery tests go through openWithBack and turn, so a
 * page has come to rest before its texts are read. Ranking tests fill the saved scores first and
 * open the screen afterwards. What a screen leaves behind, such as the worn pyjama, is checked in
 * the saved data after going back.
 */
#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "game/General/Traduction.h"
#include "game/States/HighscoreState.h"
#include "game/States/NavigationStates/LeaderboardsState.h"
#include "game/States/NavigationStates/MenuFixture.h"
#include "game/States/NavigationStates/PowerUpsStatePC.h"
#include "game/States/NavigationStates/PyjamasStatePC.h"

namespace game {
namespace {

using namespace testing;
using Traduction::getTrad;

// The screens of the computer version and of the arcade cabinet.
class DesktopScreensTest : public MenuFixture {
 protected:
  // Frames to run after a key press until the page rests. Three frames into a move the description
  // is still hidden, so checking sooner would fail.
  static constexpr int GLIDE = 70;

  void openWithBack(ScreenId id) { open(id, {.backClass = ScreenId::MenuState}); }
  // Waits after each press, not once at the end, so every press moves one page. With pages at 0
  // nothing is pressed.
  void turn(Pad way, int pages = 1) {
    for (int page = 0; page < pages; ++page) {
      session.push(way);
      session.frames(GLIDE);
    }
  }
  [[nodiscard]] bool showsText(const std::string& text) const { return Utils::isInArray(texts(), text); }
};

TEST_F(DesktopScreensTest, ThePowerUpGalleryNamesOnlyWhatHasBeenUnlocked) {
  data().unlockPowerUp(PowerUpId::wpMini);
  openWithBack(ScreenId::PowerUpsStatePC);
  EXPECT_THAT(texts(),
              IsSupersetOf({getTrad("powerups"), getTrad("wpNormal"), getTrad("description_wpNormal")}));

  // The first number is a step from where the last round stopped, not an index: from wpNormal one
  // step right reaches energy, and one more reaches wpMini.
  for (const auto& [pages, id] : {std::pair{1, PowerUpId::energy}, {1, PowerUpId::wpMini}}) {
    turn(Pad::DPAD_RIGHT, pages);
    EXPECT_TRUE(showsText(getTrad(fmt::format("description_{}", id)))) << toText(id);
  }
  // A bare push with three frames, in place of turn, catches the gallery in mid-move, when neither
  // the old description nor the locked placeholder may show.
  session.push(Pad::DPAD_RIGHT);
  session.frames(3);
  EXPECT_FALSE(showsText(getTrad("description_wpMini"))) << "no description while it glides";
  EXPECT_FALSE(showsText("?????"));
  session.frames(GLIDE);
  EXPECT_THAT(texts(), IsSupersetOf({"???", "?????"})) << "freeze is still locked";

  session.back();
  session.frames(1);
  EXPECT_EQ(session.screenName(), "MenuState");
}

TEST_F(DesktopScreensTest, TheSkinGalleryWearsTheLastOwnedPyjamaStoppedOn) {
  // classic, classic_dede, dragonball1, dragonball1_dede, megaman1, mario1...
  const auto stopAt = [&](int pages) {
    // Each call opens the screen anew on the worn pyjama, and pages counts from there: from
    // classic at index 0, two pages lead to dragonball1 at index 2.
    openWithBack(ScreenId::PyjamasStatePC);
    turn(Pad::DPAD_RIGHT, pages);
  };
  stopAt(1);
  EXPECT_TRUE(showsText(getTrad("pyjama_condition_classic_dede")));
  EXPECT_FALSE(showsText(getTrad("selected")));
  EXPECT_TRUE(showsText(getTrad("pyjama_desc_classic_dede")));
  stopAt(2);
  EXPECT_TRUE(showsText(getTrad("selected"))) << "dragonball1 counts as owned here";
  // Page 3 is not owned, so the last owned stop stays 2, and going back puts that one on.
  turn(Pad::DPAD_RIGHT);
  EXPECT_FALSE(showsText(getTrad("selected")));
  EXPECT_FALSE(showsText(getTrad("pyjama_condition_classic_dede")));
  EXPECT_EQ(session.screen<PyjamasStatePC>().lastUnlockedPyjama(), 2);
  session.back();
  session.frames(1);
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::dragonball1);

  stopAt(0);
  EXPECT_EQ(session.screen<PyjamasStatePC>().carousel->actualPowerUp(), 2) << "it opens on the worn one";
  turn(Pad::DPAD_LEFT, 2);
  session.back();
  session.frames(1);
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::classic);
}

TEST_F(DesktopScreensTest, TheRankingListsTheLongestRunsFirstAndMarksTheNewOne) {
  data().saveArcadeScore("BOB", 90, 500);
  data().cleanArcadeHighScores(true);
  for (const auto& [name, seconds, score] :
       {std::tuple{"ANN", 30, 900}, {"CAT", 90, 700}, {"DAN", 30, 100}}) {
    data().saveArcadeScore(name, seconds, score);
  }
  data().cleanArcadeHighScores(false);
  // Saved after the last clean-up, so EVE alone still counts as new when the screen opens.
  data().saveArcadeScore("EVE", 60, 0);
  open(ScreenId::HighscoreState);

  std::vector<std::string> names;
  for (const auto& entry : data().scoresArray()) names.push_back(entry.name);
  // Time decides first and score only breaks ties: CAT and BOB both ran 90 seconds, so 700 beats
  // 500, while EVE's 60 seconds with no points still beat ANN's 30 seconds with 900.
  EXPECT_THAT(names, ElementsAre("CAT", "BOB", "EVE", "ANN", "DAN"));
  EXPECT_THAT(texts(), IsSupersetOf({"RANKING", "1.", "CAT", "01:30", "00700", "5.", "DAN"}));
  std::vector<std::string> yellow;
  for (const TextField* field : session.app().stage.findVisible<TextField>()) {
    if (field->format.color == Constants::FONT_YELLOW) yellow.push_back(field->text);
  }
  EXPECT_THAT(yellow, ElementsAre("3.", "EVE", "01:00", "00000"));
  // Showing the ranking uses up the mark: the row is yellow on screen, yet isNew is already false
  // in the saved list.
  EXPECT_THAT(data().scoresArray(), Each(Field(&ArcadeScore::isNew, false)));
  EXPECT_THAT(texts(), Not(Contains("NO SCORES YET")));
}

TEST_F(DesktopScreensTest, AnEmptyRankingSaysThatThereAreNoScoresYet) {
  open(ScreenId::HighscoreState);
  EXPECT_THAT(texts(), ElementsAre("RANKING", "NO SCORES YET"));
}

TEST_F(DesktopScreensTest, TheRankingLeavesAtThreeQuickShotsOrAfterNineSeconds) {
  session.open(ScreenId::HighscoreState);
  for (int press = 0; press < 4; ++press) {
    session.push(Pad::BUTTON_BOTTOM);
    session.frames(62);
  }
  EXPECT_EQ(session.screenName(), "HighscoreState") << "a second apart is too slow";
  // The seven presses take about 400 frames, short of the 540 after which the screen leaves by
  // itself, so the quick presses must be the cause.
  for (int press = 0; press < 3; ++press) {
    session.push(Pad::BUTTON_BOTTOM);
    session.frames(50);
  }
  EXPECT_EQ(session.screenName(), "LoaderMenuState");

  session.open(ScreenId::HighscoreState);
  // Nine seconds are 540 frames: after 538 the screen is still there, after 541 it is gone. The
  // fixture's open would spoil the count with its own 100 fly-in frames.
  session.frames(9 * 60 - 2);
  EXPECT_EQ(session.screenName(), "HighscoreState");
  session.frames(3);
  EXPECT_EQ(session.screenName(), "LoaderMenuState");
}

TEST_F(DesktopScreensTest, TheBoardsShowOnlyTheFirstBoardWithItsTwoColumns) {
  openWithBack(ScreenId::LeaderboardsState);
  auto& boards = session.screen<LeaderboardsState>();
  for (const Pad key : {Pad::DPAD_DOWN, Pad::DPAD_DOWN, Pad::DPAD_UP}) push(key);
  EXPECT_EQ(boards.selectedBoard(), 0);
  // Each of the two columns has its own heading, hence two.
  EXPECT_EQ(std::ranges::count(texts(), getTrad("player")), 2);
  EXPECT_THAT(texts(), IsSupersetOf<std::vector<std::string>>(
                           {getTrad("time"), getTrad("score"), "10.", "00:00", "00000", ".-",
                            getTrad("singleplayer"), getTrad("cooperative")}));
  EXPECT_EQ(std::ranges::count(texts(), getTrad("your_position")), 2);
}

}  // namespace
}  // namespace game
