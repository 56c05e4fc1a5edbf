/*
 * Plays through the main menu: its pop-ups, the difficulty chooser, the survival lock, the side
 * columns, the settings and the daily gift. Most tests open the menu past its fly-in and use the
 * fixture's tap, push and back, which let the screen settle. Where timing is the point, they call
 * the session directly and count frames themselves. Restarts and the moved machine clock show what
 * is kept and when the gift returns.
 */
#include <gmock/gmock.h>

#include "game/General/GGamesManager.h"
#include "game/General/Lang.h"
#include "game/General/Traduction.h"
#include "game/SavedDataWrites.h"
#include "game/States/NavigationStates/MenuFixture.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

using namespace testing;
using Traduction::getTrad;

// Inherits the fixture's constructor so that GiftWritesTest can pass its own session options.
class MenuStateTest : public MenuFixture {
 protected:
  using MenuFixture::MenuFixture;
  void openMenu() { open(ScreenId::MenuState); }
  void claimGift() { tap("container_dailygift"); }
};

// Uses a bare session because MenuFixture switches the update pop-up off and unlocks the level
// selection, which would hide the first run tested here.
TEST(FirstRunTest, WelcomesOnceAndLeadsThroughTheComic) {
  drive::Session session;
  session.open(ScreenId::MenuState);
  session.frames(100);
  EXPECT_THAT(drive::visibleTexts(session.app()), Contains(getTrad("popup_update_3_6_title")));
  session.push(platform::PadControl::START);
  EXPECT_THAT(drive::visibleTexts(session.app()), ElementsAre("STORY", "SURVIVAL"));

  // On this second opening the play button can be tapped straight away, as the welcome does not
  // come back.
  session.open(ScreenId::MenuState);
  session.frames(100);
  session.tapButton("btn_play");
  session.frames(30);
  session.tapButton("screen_difficult_easy_on");
  session.until("SlideState");
  EXPECT_EQ(GameData::getInstance().difficulty.get(), Difficulty::easy);
  EXPECT_FALSE(Main::menuMusicIsPlaying);
}

TEST_F(MenuStateTest, BackWaitsForTheFlyInAndThenAsksBeforeQuitting) {
  // Unlike the fixture's open, this runs no fly-in frames, so the back that follows comes too
  // early and is ignored.
  session.open(ScreenId::MenuState);
  back();
  EXPECT_FALSE(shows("btn_accept"));

  session.frames(FLY_IN_FRAMES);
  // The first back raises the alert. The second back and START arrive before its guard ends, so
  // they neither close it nor quit.
  session.back();
  session.back();
  session.push(Pad::START);
  EXPECT_FALSE(session.app().quitting()) << "the alert is guarded";
  session.frames(GUARD_FRAMES);
  EXPECT_TRUE(shows("btn_decline"));
  back();
  EXPECT_FALSE(shows("btn_decline"));

  back();
  tap("btn_accept");
  EXPECT_TRUE(session.app().quitting());
}

TEST_F(MenuStateTest, HardcoreCanBeChosenOnlyOnceUnlocked) {
  openMenu();
  tap("btn_play");
  tap("screen_difficult_hardcore_off");
  EXPECT_EQ(session.screenName(), "MenuState");
  EXPECT_FALSE(shows("btn_play"));
  tapAt({20, 180});
  EXPECT_TRUE(shows("btn_play")) << "the backdrop closes the chooser";

  data().hardcoreModeUnlocked = true;
  openMenu();
  tap("btn_play");
  tap("screen_difficult_hardcore_on");
  EXPECT_EQ(session.screenName(), "UniverseState");
  EXPECT_TRUE(Main::hardcore);
  // The fixture's open empties the sound list, so this covers only what was played since the menu
  // was last opened.
  EXPECT_THAT(session.takeSounds(), Not(Contains("music_menu"))) << "the music runs on";
}

TEST_F(MenuStateTest, SurvivalExplainsItsLockAndLaterStartsAtNormal) {
  openMenu();
  for (const auto* button : {"btn_locked_survival", "btn_locked"}) {
    tap(button);
    EXPECT_THAT(texts(), Contains(getTrad("popup_survival_off")));
    confirm();
  }

  data().survivalModeUnlocked = true;
  // Set to easy beforehand, so the normal read at the end can only come from starting survival.
  data().difficulty = Difficulty::easy;
  openMenu();
  session.tapButton("btn_survival");
  EXPECT_EQ(session.screenName(), "LoaderSurvivalGameState");
  EXPECT_EQ(data().difficulty.get(), Difficulty::normal);
}

TEST_F(MenuStateTest, ShowsTodaysRecordToASignedInPlayer) {
  data().survivalModeUnlocked = true;
  openMenu();
  EXPECT_THAT(texts(), IsSupersetOf({"---", "00:00"}));
  // 205 seconds are 3 minutes and 25 seconds, shown as 03:25.
  data().addSurvivalScore(1, Difficulty::normal, 100, 205);
  openMenu();
  EXPECT_THAT(texts(), Contains("03:25"));
  EXPECT_FALSE(shows("btn_googleplay"));
}

TEST_F(MenuStateTest, ConfirmDoesNothingUnderTheStoreChooserOrTheRateAlert) {
  openMenu();
  for (const auto* opener : {"btn_stores_big", "btn_rateme"}) {
    tap(opener);
    confirm();
    EXPECT_FALSE(shows("screen_difficult_easy_on")) << opener;
    back();
  }
  // No link was opened, so confirm did not accept the rate alert behind the player's back.
  EXPECT_THAT(session.machine.openedLinks, IsEmpty());
  // With nothing on top, the first confirm opens the difficulty chooser and the second starts the
  // story.
  confirm();
  confirm();
  EXPECT_EQ(session.screenName(), "UniverseState");
}

TEST_F(MenuStateTest, AStoreOpenedFromTheChooserLeadsBackHere) {
  openMenu();
  tap("btn_stores_big");
  tap("btn_popup_pyjamas");
  EXPECT_EQ(session.screenName(), "PyjamasState");
  tap("btn_back");
  EXPECT_EQ(session.screenName(), "MenuState");
}

TEST_F(MenuStateTest, OneColumnIsOutAtATimeHoweverFastTheTaps) {
  openMenu();
  tap("btn_socials");
  EXPECT_TRUE(shows("btn_twitter"));
  // These taps leave no settling time, so the third comes while the columns may still be moving.
  session.tapButton("btn_settings");
  session.tapButton("btn_settings");
  tap("btn_settings");
  EXPECT_FALSE(shows("btn_twitter"));
  tap("btn_info");
  EXPECT_EQ(session.screenName(), "CreditsState");
}

TEST_F(MenuStateTest, SettingsActAtOnceAndSurviveARestart) {
  openMenu();
  tap("btn_settings");
  tap("menu_music_on");
  tap("menu_sound_on");
  tap("flag_en");
  EXPECT_THAT(texts(), IsSupersetOf({"HISTORIA", "REGALO DIARIO"}));

  session.restart();
  openMenu();
  tap("btn_settings");
  // The pictures name the present state, not what a tap would bring: flag_es goes with Spanish
  // texts.
  EXPECT_THAT(buttons(), IsSupersetOf({"flag_es", "menu_sound_off", "menu_music_off"}));
}

TEST_F(MenuStateTest, TheGiftIsPaidTwiceWhenItsRepeatIsAccepted) {
  openMenu();
  claimGift();
  EXPECT_THAT(texts(), IsSupersetOf({"00400", "You have won 400 COINS.\n ", "21:59:59"}));
  const Date claimed = data().dateLastGift;

  // The first confirm accepts the gift and the second takes the repeat, which brings the total to
  // 800. The claim after that pays nothing, and the date has not moved, so the repeat does not
  // lengthen the wait.
  confirm();
  confirm();
  tap("btn_accept");
  EXPECT_FALSE(shows("btn_accept"));
  claimGift();
  EXPECT_EQ(data().coins(), 800);
  EXPECT_EQ(data().dateLastGift.get(), claimed);
}

class GiftWritesTest : public MenuStateTest {
 protected:
  GiftWritesTest() : MenuStateTest(countingSavedDataWrites()) {}
};

TEST_F(GiftWritesTest, TheGiftAndItsDateAreSavedInOneWrite) {
  openMenu();
  // Opening the menu may write as well, so the count starts again just before the claim.
  savedDataWrites = 0;
  claimGift();
  EXPECT_EQ(savedDataWrites, 1);
  // Reads the save folder through a separate store, so the values come from what was written and
  // not from GameData's memory.
  const auto stored = platform::KeyValueStore(session.machine.saveFolder(), "saved_data_").entries();
  EXPECT_EQ(stored.at("coins"), platform::Value(400));
  EXPECT_EQ(stored.at("dateLastGift"), platform::Value(data().dateLastGift.get()));
}

TEST_F(MenuStateTest, TheGiftReturnsAfter22HoursOfTheWallClock) {
  openMenu();
  claimGift();
  // Two backs leave the pop-ups without taking the repeat, so only 400 coins are paid.
  back();
  back();
  EXPECT_EQ(data().coins(), 400);
  session.restart();
  openMenu();

  const Date claimed = data().dateLastGift;
  // The countdown shows one second less than the time left: 9:59:59 after the claim 12:00:01
  // remain and it reads 12:00:00. A clock set back by 30 minutes lengthens the wait to 22:29:59
  // instead of releasing the gift.
  const std::pair<std::chrono::seconds, std::string> readings[]{
      {-30min, "22:29:59"}, {9h + 59min + 59s, "12:00:00"}, {22h - 1s, "00:00:00"}, {22h + 1s, "CLAIM!"}};
  for (const auto& [since, reading] : readings) {
    session.machine.clock = claimed + since;
    session.frames(1);
    EXPECT_THAT(texts(), Contains(reading));
  }
  claimGift();
  EXPECT_EQ(data().coins(), 800);
}

}  // namespace
}  // namespace game
